#pragma once

#include "ttwojumper.h"
#include "ttypedreference_p.h"

#include <QString>

class QPainter;

// What a two-pin jumper keeps behind its d-pointer: its state and the
// entries of its panel's list it is fitted for; and how it is drawn.
class TTwoJumperPrivate {
public:
    explicit TTwoJumperPrivate(TTwoJumper *jumper) : q(jumper) {}

    void DrawJumper(QPainter &canvas, int width, int height) const;
    void DrawPins(QPainter &canvas, int width, int height) const;

    TTwoJumper *const q;

    bool FClosed = false;
    QString FClosedFor;
    TTypedReference FClosedForTyped;
};
