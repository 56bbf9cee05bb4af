#pragma once

#include <QStringList>

class QCoreApplication;
class QTranslator;

// The texts of a program built with the component set in the user's
// languages: Qt's own catalogue, the component set's and the program's.
// A catalogue NAME is kept as NAME_<language>.qm in share/NAME/translations,
// found beside the program (its folder's ../share, as in the build tree and
// any installed prefix) or where the component set was installed.
class TTranslations {
public:
    // Installs each catalogue for QLocale's languages (the environment's
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG, unless a default was set);
    // a language without a catalogue keeps the English texts, silently.
    static void Install(QCoreApplication *application, const QStringList &programCatalogues = {});
    // The folders a catalogue is looked for in, the nearest first.
    static QStringList Folders(const QString &catalogue);
    // Installs one catalogue from the first folder that holds it in the
    // user's language, picked as TLocalizedFile picks a translation; the
    // translator belongs to the application, or nullptr when none is found.
    static QTranslator *InstallFrom(QCoreApplication *application, const QString &catalogue,
                                    const QStringList &folders);
};
