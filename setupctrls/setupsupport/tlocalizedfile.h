#pragma once

#include <QString>

// A document's translation kept beside it: NAME_<language>.EXT for
// NAME.EXT (help_de.rtf beside help.rtf), for the user's languages as
// QLocale gives them, the most wanted first; "de_AT" is looked for before
// "de". A user who puts English, the language the documents are written
// in, before the others reads the document itself.
class TLocalizedFile {
public:
    // The translation's path, or `path` itself when there is none.
    static QString For(const QString &path);
};
