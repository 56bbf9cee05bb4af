#pragma once

#include <QString>

// A file's translation kept beside it: NAME_<language>.EXT for NAME.EXT
// (help_de.rtf beside help.rtf, velta4_de.qm for the form velta4.ui's
// catalogue velta4.qm), for the user's languages as QLocale gives them,
// the most wanted first, and for each the most specific name first:
// "de_AT" before "de". A user who puts English, the language the files are
// written in, before the others reads the file itself.
class TLocalizedFile {
public:
    // The translation's path, or `path` itself when there is none.
    static QString For(const QString &path);
};
