#include "tlinkedfiles.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// The states of an icon, each of which may name a file of its own.
const char *const IconStates[] = {"iconset", "normaloff", "normalon", "disabledoff", "disabledon",
                                  "activeoff", "activeon", "selectedoff", "selectedon"};

bool IsIconFile(const QString &element)
{
    for (const char *state : IconStates)
        if (element == QLatin1String(state))
            return true;
    return false;
}

QStringList Matches(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(QStringLiteral("file")));
    return found;
}

} // namespace

QStringList TLinkedFiles::In(const QString &element, const QString &property, const QString &text,
                             const QDir &folder)
{
    QStringList references;
    // A form's pictures and icons are found beside it; Qt takes the rest
    // from the working directory.
    const bool besideForm = element == QLatin1String("pixmap") || IsIconFile(element);
    if (besideForm)
        references.append(text.trimmed());
    else if (element == QLatin1String("string") && property == QLatin1String("source"))
        references.append(text.trimmed());
    else if (element == QLatin1String("string") && property == QLatin1String("styleSheet"))
        references = StyleSheetUrls(text);
    else if (element == QLatin1String("string"))
        references = PictureSources(text);
    QStringList files;
    for (const QString &reference : references)
        if (const QString file = Local(reference, besideForm ? folder : QDir::current()); !file.isEmpty())
            files.append(file);
    return files;
}

QStringList TLinkedFiles::StyleSheetUrls(const QString &text)
{
    static const QRegularExpression url(QStringLiteral(R"(url\(\s*['"]?(?<file>[^'")]+?)['"]?\s*\))"),
                                        QRegularExpression::CaseInsensitiveOption);
    return Matches(url, text);
}

QStringList TLinkedFiles::PictureSources(const QString &text)
{
    if (!text.contains(QLatin1String("<img"), Qt::CaseInsensitive))
        return {};
    static const QRegularExpression source(
        QStringLiteral(R"(<img\b[^>]*\bsrc\s*=\s*['"]?(?<file>[^'"\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    return Matches(source, text);
}

// A compiled-in resource and anything not on the disk are no file to
// check; a relative path is taken from the folder Qt takes it from.
QString TLinkedFiles::Local(const QString &reference, const QDir &folder)
{
    if (reference.isEmpty() || reference.startsWith(QLatin1Char(':')))
        return QString();
    const QUrl url(reference);
    if (!url.scheme().isEmpty() && url.scheme().size() > 1 && !url.isLocalFile())
        return QString();
    const QString path = url.isLocalFile() ? url.toLocalFile() : reference;
    return QDir::cleanPath(folder.absoluteFilePath(path));
}
