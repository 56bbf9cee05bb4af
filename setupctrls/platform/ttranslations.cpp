/*
 * Installs the translations of the components, then those of the program's own catalogues. For
 * each catalogue, Folders lists where to look and InstallFrom installs the first file that loads,
 * going through the user's languages in order of preference. Qt searches the translator installed
 * last first, so a later catalogue overrides an earlier one for the same text.
 */
#include "ttranslations.h"

#include "tqttranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace {

const QString ComponentCatalogue = QStringLiteral("setupctrls");

} // namespace

void TTranslations::Install(QCoreApplication *application, const QStringList &programCatalogues)
{
    TQtTranslations::Install(application);
    for (const QString &catalogue : QStringList{ComponentCatalogue} + programCatalogues)
        InstallFrom(application, catalogue, Folders(catalogue));
}

QStringList TTranslations::Folders(const QString &catalogue)
{
    const QString below = QStringLiteral("/%1/translations").arg(catalogue);
    // For the catalogue setupctrls, a program in /opt/app/bin looks in
    // /opt/app/share/setupctrls/translations first; the cleaned path lets the check below spot a
    // repeated folder.
    QStringList folders{QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share") + below)};
    const QString installed = QStringLiteral(SETUPCTRLS_DATADIR) + below;
    if (!folders.contains(installed))
        folders.append(installed);
    return folders;
}

// English is the language the texts are written in: a user who puts it
// before German (LANGUAGE=en:de) reads English.
QTranslator *TTranslations::InstallFrom(QCoreApplication *application, const QString &catalogue,
                                        const QStringList &folders)
{
    for (const QString &language : QLocale().uiLanguages()) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return nullptr;
        // Every folder is tried for one language before the next language gets a turn.
        for (const QString &folder : folders) {
            auto *translator = new QTranslator(application);
            if (translator->load(locale, catalogue, QStringLiteral("_"), folder)) {
                application->installTranslator(translator);
                return translator;
            }
            delete translator;
        }
    }
    return nullptr;
}
