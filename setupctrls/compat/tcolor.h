#pragma once

#include <QColor>
#include <cstdint>

// Colours as the components store them: 0x00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;

class TColors {
public:
    static constexpr std::uint8_t Red(TColor c) { return c & 0xFF; }
    static constexpr std::uint8_t Green(TColor c) { return (c >> 8) & 0xFF; }
    static constexpr std::uint8_t Blue(TColor c) { return (c >> 16) & 0xFF; }
    static QColor ToQColor(TColor c) { return QColor(Red(c), Green(c), Blue(c)); }
    static TColor FromQColor(const QColor &c)
    {
        return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
    }
};
