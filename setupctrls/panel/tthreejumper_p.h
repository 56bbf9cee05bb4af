#pragma once

#include "tthreejumper.h"
#include "ttypedreference_p.h"

#include <QString>

// What a three-pin jumper keeps behind its d-pointer: where the jumper
// sits, the names of its pairs and the entries of its panel's list for
// each pair.
class TThreeJumperPrivate {
public:
    TThreeJumper::TJumperState FJumperState = TThreeJumper::jsOpen;
    bool FAllowOpen = true;
    QString FLeftPairName = QStringLiteral("pins 1 and 2");
    QString FRightPairName = QStringLiteral("pins 2 and 3");
    QString FLeftFor;
    QString FRightFor;
    TTypedReference FLeftForTyped;
    TTypedReference FRightForTyped;
};
