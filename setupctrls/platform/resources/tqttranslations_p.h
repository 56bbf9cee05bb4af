#pragma once

class QCoreApplication;

// Qt's own texts in the user's language: the buttons, labels and titles of
// the standard file, print and message dialogs come from the catalogues
// installed with Qt, so that a dialog does not mix the desktop's language
// with English.
class TQtTranslations {
public:
    // Installs the catalogue for the user's languages (QLocale's default),
    // if one is installed; without one Qt's English stays, silently.
    static void Install(QCoreApplication *application);
};
