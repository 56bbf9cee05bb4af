/*
 * Builds candidate names from the user's interface languages in order and returns the first that
 * names an existing file; without a hit the caller gets back the path it gave.
 */
#include "tlocalizedfile.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace {

// "de-AT" gives "de_AT" and then "de".
QStringList Suffixes(const QString &language)
{
    QStringList suffixes;
    QString name = QString(language).replace(u'-', u'_');
    while (!name.isEmpty()) {
        suffixes.append(name);
        name.truncate(qMax(0, int(name.lastIndexOf(u'_'))));
    }
    return suffixes;
}

} // namespace

QString TLocalizedFile::For(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QFileInfo file(path);
    // For docs/help.rtf and de-AT the candidates are docs/help_de_AT.rtf and then
    // docs/help_de.rtf.
    const QString stem = file.path() + u'/' + file.completeBaseName() + u'_';
    const QString extension = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    for (const QString &language : QLocale().uiLanguages()) {
        const QLocale::Language spoken = QLocale(language).language();
        // The C locale ends the search just as English does.
        if (spoken == QLocale::English || spoken == QLocale::C)
            break;
        for (const QString &suffix : Suffixes(language))
            if (const QString candidate = stem + suffix + extension; QFileInfo(candidate).isFile())
                return candidate;
    }
    return path;
}
