#pragma once

#include "tsetupsupporter.h"

#include <QPointer>

// What the placeable supporter keeps behind its d-pointer: the supporter
// it built.
class TSupporterComponentPrivate {
public:
    QPointer<TSetupSupporter> FSupporter;
};
