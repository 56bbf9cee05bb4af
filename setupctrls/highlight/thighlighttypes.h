#pragma once

#include "setupctrls_export.h"
#include "tcolor.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

// The type table: one row per THighlightType.
class SETUPCTRLS_EXPORT THighlightTypes {
    Q_GADGET
public:
    // The kind of place a highlight marks. It fixes the ring's colour, the
    // three blend strengths and the main-menu entry that lists the highlight.
    // Declared here so that forms and the designer know its value names.
    enum THighlightType : std::uint8_t {
        htOptions = 0,     // blue: a place that only has a description
        htSettings = 1,    // yellow: a jumper setting
        htCalibration = 2, // red: a calibration point
    };
    Q_ENUM(THighlightType)

    static TColor TintColor(THighlightType type);
    static float NormalBlend(THighlightType type);
    static float HoverBlend(THighlightType type);
    static float BrightBlend(THighlightType type);

    // The caption of the type's menu in the menu bar ("&Settings", ...).
    static QString MenuCaption(THighlightType type);
    // What a listener hears after a circle's title, as a sighted user tells
    // the circles apart by their colour ("Setting", "Information", ...).
    static QString KindName(THighlightType type);
    // The stem of the type menu's component name ("Settings", ...).
    static QString MenuStem(THighlightType type);
    // The captions before the first of which a new type menu is inserted,
    // so that the type menus keep their order and stay before "&Help".
    static QStringList MenuSuccessors(THighlightType type);
};

using THighlightType = THighlightTypes::THighlightType;
using enum THighlightTypes::THighlightType;
