/*
 * Builds the help window's text as one RTF string. Rtf opens the document group in Heading,
 * appends the fixed text of Circles and the optional notes, and closes the group with the last
 * brace. The parts share Heading's colour table, so the \cf numbers in Circles depend on its
 * order. Names from the settings go through Escaped before they are joined to the markup.
 */
#include "thelptext_p.h"

#include "tcodepage1252_p.h"

namespace {

const QString CrLf = "\r\n";

// Two hex digits with a leading zero if needed: byte 0xE9 gives \'e9.
QString HexEscape(int byte)
{
    return QString("\\'%1").arg(byte, 2, 16, QChar('0'));
}

// A signed 16-bit decimal code, followed by the stand-in that readers
// without Unicode show (and \uc1 readers skip).
QString UnicodeEscape(QChar character)
{
    return QString("\\u%1?").arg(qint16(character.unicode()));
}

QString Heading(const THelpText::TSettings &settings)
{
    // The colour table has no empty first entry, so \cf0 is the dark grey, \cf1 yellow, \cf2 blue
    // and \cf3 red. The outer brace opened here stays open until Rtf adds its end.
    return R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
           R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
           R"(\viewkind4\uc1\pard\f0\fs32\cf0)" + CrLf + R"({\b )"
        + THelpText::Escaped(settings.CompanyName) + " " + THelpText::Escaped(settings.CardName)
        + (settings.Series ? " Series" : "")
        + R"( Settings Program}\par\par\fs24)" + CrLf;
}

QString Circles()
{
    return "This program will help you configure the option jumpers and settings associated with "
           R"(this product. You should have the product in-hand when first using this program.\par\par)" + CrLf
        + R"({\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.\par\par)" + CrLf
        + R"({\cf2\fs24\b Blue circles} are informational only. They provide information on standard )"
          R"(and optional features of the product family.\par\par)" + CrLf
        + R"({\cf3\fs24\b Red circles} handle calibration and types of configuration that require )"
          "actually controlling the hardware device. Run this settings program again once the card is installed. "
        + R"(Repeat the {\cf1 setup circles} (using the same settings) to configure this program, )"
          R"(then perform the {\cf3 calibration circles}.\par\par)" + CrLf
        + R"(Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, )"
          R"({\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. )"
        + R"(You can have all or as many of these popups onscreen at the same time as you desire.\par\par)" + CrLf;
}

QString MultiPortNote()
{
    return R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration )"
           "options for each port are handled identically; "
           "this program only shows the setup once, but you need to perform this setup for each group of "
           R"(options on your device.\par\par)" + CrLf;
}

QString CardListNote(const QString &cardName)
{
    // Escaped once, since the name is used twice below.
    const QString name = THelpText::Escaped(cardName);
    return "To see a list of " + name + " cards installed, click \"Display " + name
        + R"( Cards Installed" under the File menu.\par\par)" + CrLf;
}

} // namespace

QString THelpText::Rtf(const TSettings &settings)
{
    QString rtf = Heading(settings) + Circles();
    if (settings.MultiPort)
        rtf += MultiPortNote();
    if (settings.ListsCards)
        rtf += CardListNote(settings.CardName);
    // Closes the group that Heading opened; parts must be added before this.
    return rtf + "}";
}

QString THelpText::Escaped(const QString &text)
{
    QString escaped;
    for (const QChar character : text) {
        // These three are RTF syntax, so they must be tested before the plain ASCII branch, which
        // would let them through. A negative result from FromUnicode sends the character on to the
        // Unicode escape.
        if (character == '\\' || character == '{' || character == '}')
            escaped += QString('\\') + character;
        else if (character.unicode() < 0x80)
            escaped += character;
        else if (const int byte = TCodePage1252::FromUnicode(character); byte >= 0)
            escaped += HexEscape(byte);
        else
            escaped += UnicodeEscape(character);
    }
    return escaped;
}
