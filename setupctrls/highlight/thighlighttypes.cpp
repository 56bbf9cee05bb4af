/*
 * Answers each question about a highlight type from one constant table, so a type's colour,
 * strengths and names are changed in one place. The captions are stored untranslated and
 * translated on request. MenuSuccessors builds on those captions, so its texts compare equal to
 * the ones the menus are made with.
 */
#include "thighlighttypes.h"

#include <QCoreApplication>
#include <array>

namespace {

// Hover stands before bright here, while THighlightLooks::BuildBitmaps takes bright before hover;
// mind the order when passing them on.
struct TTypeRow {
    TColor TintColor;
    float NormalBlend;
    float HoverBlend;
    float BrightBlend;
    const char *MenuCaption;
    const char *MenuStem;
    const char *KindName;
};

// The enum value is the row index, so rows must stay in enum order. Red is the low byte of a
// colour: 0x00FFFF is full red and green, which makes yellow.
constexpr std::array<TTypeRow, 3> TypeTable{{
    {0xFF0000, 0.25f, 0.5f, 1.0f, QT_TRANSLATE_NOOP("THighlightTypes", "&Options"), "Options",
     QT_TRANSLATE_NOOP("THighlightTypes", "Information")}, // htOptions
    {0x00FFFF, 0.5f, 0.75f, 1.0f, QT_TRANSLATE_NOOP("THighlightTypes", "&Settings"), "Settings",
     QT_TRANSLATE_NOOP("THighlightTypes", "Setting")}, // htSettings
    {0x0000FF, 0.5f, 0.75f, 1.0f, QT_TRANSLATE_NOOP("THighlightTypes", "&Calibration"), "Calibration",
     QT_TRANSLATE_NOOP("THighlightTypes", "Calibration")}, // htCalibration
}};

// The Help menu is the program's own; a program that translates it says it
// in the same words.
const char *const HelpCaption = QT_TRANSLATE_NOOP("THighlightTypes", "&Help");

QString Translated(const char *text)
{
    return QCoreApplication::translate("THighlightTypes", text);
}

const TTypeRow &Row(THighlightType type)
{
    // A value past the table, such as 3, gets the settings row, so at() does not throw.
    return TypeTable.at(type < TypeTable.size() ? type : htSettings);
}

} // namespace

TColor THighlightTypes::TintColor(THighlightType type)
{
    return Row(type).TintColor;
}

float THighlightTypes::NormalBlend(THighlightType type)
{
    return Row(type).NormalBlend;
}

float THighlightTypes::HoverBlend(THighlightType type)
{
    return Row(type).HoverBlend;
}

float THighlightTypes::BrightBlend(THighlightType type)
{
    return Row(type).BrightBlend;
}

QString THighlightTypes::MenuCaption(THighlightType type)
{
    return Translated(Row(type).MenuCaption);
}

QString THighlightTypes::KindName(THighlightType type)
{
    return Translated(Row(type).KindName);
}

QString THighlightTypes::MenuStem(THighlightType type)
{
    // Left untranslated, so the component name is the same in each language.
    return QString::fromLatin1(Row(type).MenuStem);
}

QStringList THighlightTypes::MenuSuccessors(THighlightType type)
{
    // Each list is what follows the type in the order settings, calibration, options, help; a new
    // type needs its place in the lists of those before it.
    switch (type) {
    case htSettings:
        return {MenuCaption(htCalibration), MenuCaption(htOptions), Translated(HelpCaption)};
    case htCalibration:
        return {MenuCaption(htOptions), Translated(HelpCaption)};
    case htOptions:
        break;
    }
    return {Translated(HelpCaption)};
}
