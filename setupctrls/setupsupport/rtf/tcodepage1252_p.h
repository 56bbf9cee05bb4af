#pragma once

#include <QChar>

// The Western Windows code page that RTF documents declare with
// \ansicpg1252: Latin-1 except for the printable characters that it puts
// at 0x80 to 0x9F.
class TCodePage1252 {
public:
    static QChar ToUnicode(unsigned char byte);
    // The byte that stands for `character`, or -1 when the code page has
    // none.
    static int FromUnicode(QChar character);
};
