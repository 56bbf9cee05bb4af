#pragma once

#include <QString>

// The two texts a highlight derives from its title: the caption shown on its
// popup window and the stem of its menu entry's component name.
class THighlightTitles {
public:
    // "&Options" gives "Options".
    static QString StripAmpersands(const QString &text);
    // "Protocol/Mode" gives "ProtocolMode", "3.3V" gives "V"; an identifier
    // or an empty text comes back unchanged.
    static QString TitleToIdent(const QString &text);

private:
    static bool IsIdentStart(QChar c);
    static bool IsIdentChar(QChar c);
    static bool IsIdent(const QString &text);
};
