#pragma once

#include <QString>

// The help window's text, an RTF document built from the host's names. The
// names are escaped on the way in, so a name with braces, backslashes or
// letters outside ASCII shows as written instead of breaking the document.
class THelpText {
public:
    struct TSettings {
        QString CompanyName;
        QString CardName;
        bool Series = true;      // say "Series" after the card name
        bool MultiPort = false;  // add the note about option groups per port
        bool ListsCards = false; // add how to show the installed cards
    };

    static QString Rtf(const TSettings &settings);
    // `text` as RTF text: \ { } escaped, characters outside ASCII as code
    // page 1252 hex escapes or, where that page has none, Unicode escapes.
    static QString Escaped(const QString &text);
};
