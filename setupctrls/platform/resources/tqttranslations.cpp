#include "tqttranslations_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void TQtTranslations::Install(QCoreApplication *application)
{
    auto *catalogue = new QTranslator(application);
    // "qt" gathers the catalogues of Qt's modules, the base module's among them.
    if (catalogue->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application->installTranslator(catalogue);
    else
        delete catalogue;
}
