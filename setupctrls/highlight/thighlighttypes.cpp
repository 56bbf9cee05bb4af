#include "thighlighttypes.h"

#include <array>

namespace {

struct TTypeRow {
    TColor TintColor;
    float NormalBlend;
    float HoverBlend;
    float BrightBlend;
    const char *MenuCaption;
    const char *MenuStem;
    const char *KindName;
};

constexpr std::array<TTypeRow, 3> TypeTable{{
    {0xFF0000, 0.25f, 0.5f, 1.0f, "&Options", "Options", "Information"},         // htOptions
    {0x00FFFF, 0.5f, 0.75f, 1.0f, "&Settings", "Settings", "Setting"},            // htSettings
    {0x0000FF, 0.5f, 0.75f, 1.0f, "&Calibration", "Calibration", "Calibration"}, // htCalibration
}};

const TTypeRow &Row(THighlightType type)
{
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
    return QString::fromLatin1(Row(type).MenuCaption);
}

QString THighlightTypes::KindName(THighlightType type)
{
    return QString::fromLatin1(Row(type).KindName);
}

QString THighlightTypes::MenuStem(THighlightType type)
{
    return QString::fromLatin1(Row(type).MenuStem);
}

QStringList THighlightTypes::MenuSuccessors(THighlightType type)
{
    switch (type) {
    case htSettings:
        return {"&Calibration", "&Options", "&Help"};
    case htCalibration:
        return {"&Options", "&Help"};
    case htOptions:
        break;
    }
    return {"&Help"};
}
