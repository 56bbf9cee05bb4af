/*
 * Turns a title into plain caption text or into an ASCII identifier, by dropping characters and
 * not replacing them. Different titles can therefore give the same identifier.
 */
#include "thighlighttitles_p.h"

#include <algorithm>

QString THighlightTitles::StripAmpersands(const QString &text)
{
    QString stripped = text;
    stripped.remove(QLatin1Char('&'));
    return stripped;
}

// Only ASCII counts: identifiers are component names, which are ASCII.
bool THighlightTitles::IsIdentStart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
}

bool THighlightTitles::IsIdentChar(QChar c)
{
    const char16_t u = c.unicode();
    return IsIdentStart(c) || (u >= '0' && u <= '9');
}

bool THighlightTitles::IsIdent(const QString &text)
{
    // The empty test must come first, as front() and begin() + 1 need a character.
    return !text.isEmpty() && IsIdentStart(text.front())
        && std::all_of(text.begin() + 1, text.end(), IsIdentChar);
}

QString THighlightTitles::TitleToIdent(const QString &text)
{
    if (text.isEmpty() || IsIdent(text))
        return text;
    // Leading characters that cannot start an identifier are skipped, but digits after the start
    // stay: "2x COM-1" gives "xCOM1".
    const auto start = std::find_if(text.begin(), text.end(), IsIdentStart);
    if (start == text.end())
        return QString();
    QString ident(*start);
    std::copy_if(start + 1, text.end(), std::back_inserter(ident), IsIdentChar);
    return ident;
}
