#pragma once

#include "tthreejumper.h"
#include "ttypedreference_p.h"

#include <QString>

class QPainter;

// What a three-pin jumper keeps behind its d-pointer: where the jumper
// sits, the names of its pairs and the entries of its panel's list for
// each pair; and how it steps and draws.
class TThreeJumperPrivate {
public:
    explicit TThreeJumperPrivate(TThreeJumper *jumper) : q(jumper) {}

    // Positions in the upright drawing, from its size.
    struct TPinLayout {
        int Pin1;   // x of pin 1's centre; pin 3 lies as far from the right
        int Pin2;   // x of pin 2's centre
        int Y;      // y of all centres
        int Radius;
        int Gap;    // how far a jumper reaches past pin 2
    };
    static TPinLayout Layout(int width, int height);

    // The state a click steps to from the present one.
    TThreeJumper::TJumperState NextState() const;
    void DrawJumper(QPainter &canvas, const TPinLayout &pins, int width, int height) const;
    void DrawPins(QPainter &canvas, const TPinLayout &pins, int width) const;

    TThreeJumper *const q;

    TThreeJumper::TJumperState FJumperState = TThreeJumper::jsOpen;
    bool FAllowOpen = true;
    QString FLeftPairName = QStringLiteral("pins 1 and 2");
    QString FRightPairName = QStringLiteral("pins 2 and 3");
    QString FLeftFor;
    QString FRightFor;
    TTypedReference FLeftForTyped;
    TTypedReference FRightForTyped;
};
