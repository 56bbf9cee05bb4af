#pragma once

#include "ttypedreference_p.h"

#include <QString>

// What a two-pin jumper keeps behind its d-pointer: its state and the
// entries of its panel's list it is fitted for.
class TTwoJumperPrivate {
public:
    bool FClosed = false;
    QString FClosedFor;
    TTypedReference FClosedForTyped;
};
