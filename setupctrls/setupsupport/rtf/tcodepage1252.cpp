#include "tcodepage1252_p.h"

#include <array>

namespace {

// 0x80 to 0x9F; the five unassigned bytes map to the same code point, as
// the system's own conversion does.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar TCodePage1252::ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(HighControls[byte - 0x80]);
    return QChar(byte);
}

int TCodePage1252::FromUnicode(QChar character)
{
    const char16_t code = character.unicode();
    for (int index = 0; index < int(HighControls.size()); ++index)
        if (HighControls[index] == code)
            return 0x80 + index;
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return code;
    return -1;
}
