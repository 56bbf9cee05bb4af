/*
 * Picks the form out of the command line and keeps the other arguments in their order. The
 * constructor calls FormIndex once, and AsksHelpOrVersion then looks only at what is left.
 */
#include "trunnerarguments.h"

namespace {

bool IsForm(const QString &argument)
{
    return argument.endsWith(QStringLiteral(".ui"), Qt::CaseInsensitive) && !argument.startsWith(u'-');
}

bool FollowsSheet(const QStringList &arguments, qsizetype i)
{
    return i > 1 && arguments[i - 1] == QStringLiteral("--sheet");
}

} // namespace

TRunnerArguments::TRunnerArguments(const QStringList &arguments)
    : FRest(arguments)
{
    const qsizetype index = FormIndex(arguments, &FSeveral);
    // With no form or several, FForm stays empty and FRest keeps the whole command line.
    if (index < 0 || FSeveral)
        return;
    FForm = arguments[index];
    FRest.removeAt(index);
}

qsizetype TRunnerArguments::FormIndex(const QStringList &arguments, bool *several)
{
    qsizetype form = -1, plain = -1;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--"))
            break;
        if (FollowsSheet(arguments, i))
            continue;
        // A name in .ui wins over an earlier plain one: for "runner notes.txt board.ui" plain is 1
        // and form is 2, so 2 is returned.
        if (IsForm(arguments[i])) {
            *several = *several || form >= 0;
            form = form < 0 ? i : form;
        } else if (plain < 0 && !arguments[i].startsWith(u'-')) {
            plain = i;
        }
    }
    return form >= 0 ? form : plain;
}

bool TRunnerArguments::AsksHelpOrVersion() const
{
    for (const QString &argument : FRest)
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")
            || argument == QStringLiteral("--help-all") || argument == QStringLiteral("-?")
            || argument == QStringLiteral("--version") || argument == QStringLiteral("-v"))
            return true;
    return false;
}
