/*
 * Loads translation catalogues into the application. Install() starts with Qt's own, then for each
 * further name passes the candidates from Folders() to InstallFrom(), which keeps the first
 * translation that loads. The application must already exist, since the search starts from its
 * folder.
 */
#include "ttranslations_p.h"

#include "tlocalizedfile_p.h"
#include "tqttranslations_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

const QString ComponentCatalogue = QStringLiteral("setupctrls");

} // namespace

void TTranslations::Install(QCoreApplication *application, const QStringList &programCatalogues)
{
    // Qt asks the translator installed last first, so this order lets a program's text win over
    // the component set's, and that over Qt's.
    TQtTranslations::Install(application);
    for (const QString &catalogue : QStringList{ComponentCatalogue} + programCatalogues)
        InstallFrom(application, catalogue, Folders(catalogue));
}

QStringList TTranslations::Folders(const QString &catalogue)
{
    const QString below = QStringLiteral("/%1/translations").arg(catalogue);
    // cleanPath() resolves the "..", so /opt/x/bin leads to /opt/x/share and the duplicate test
    // below can match.
    QStringList folders{QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share") + below)};
    const QString installed = QStringLiteral(SETUPCTRLS_DATADIR) + below;
    if (!folders.contains(installed))
        folders.append(installed);
    return folders;
}

// A catalogue is a file with its translations beside it: NAME_de.qm for
// NAME.qm, picked as any translated file is.
QTranslator *TTranslations::InstallFrom(QCoreApplication *application, const QString &catalogue,
                                        const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString untranslated = folder + u'/' + catalogue + QStringLiteral(".qm");
        const QString translated = TLocalizedFile::For(untranslated);
        // For() hands back its argument when it picks no translation, so equal paths mean this
        // folder has nothing to load.
        if (translated == untranslated)
            continue;
        auto *translator = new QTranslator(application);
        if (translator->load(translated)) {
            application->installTranslator(translator);
            return translator;
        }
        delete translator;
    }
    return nullptr;
}
