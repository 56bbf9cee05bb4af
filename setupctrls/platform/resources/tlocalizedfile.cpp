/*
 * Turns a file's path into the path of its best translation on disk. For() walks the user's
 * languages in order, has Suffixes() spell each as file name endings, and returns the first
 * candidate found. Only a file's existence is tested, not its contents.
 */
#include "tlocalizedfile_p.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace {

// "de-Latn-AT" gives "de_Latn_AT", "de_AT", "de_Latn" and "de": the
// script a language is written in is what a file's name leaves out most.
QStringList Suffixes(const QString &language)
{
    const QStringList parts = QString(language).replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
    QStringList suffixes;
    auto add = [&suffixes](const QString &suffix) {
        if (!suffix.isEmpty() && !suffixes.contains(suffix))
            suffixes.append(suffix);
    };
    add(parts.join(u'_'));
    if (parts.size() == 3 && parts[1].size() == 4)
        add(parts[0] + u'_' + parts[2]);
    // The full name is already in the list, so this starts one part shorter: "de_AT" adds just
    // "de".
    for (qsizetype count = parts.size() - 1; count > 0; --count)
        add(parts.mid(0, count).join(u'_'));
    return suffixes;
}

} // namespace

QString TLocalizedFile::For(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QFileInfo file(path);
    const QString stem = file.path() + u'/' + file.completeBaseName() + u'_';
    const QString extension = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    for (const QString &language : QLocale().uiLanguages()) {
        const QLocale::Language spoken = QLocale(language).language();
        // English ends the search instead of being skipped: with French, English, German and no
        // French file, German is not tried.
        if (spoken == QLocale::English || spoken == QLocale::C)
            break;
        for (const QString &suffix : Suffixes(language))
            if (const QString candidate = stem + suffix + extension; QFileInfo(candidate).isFile())
                return candidate;
    }
    return path;
}
