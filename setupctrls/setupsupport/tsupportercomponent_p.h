#pragma once

#include "tsetupsupporter.h"
#include "tsupportersettings_p.h"

#include <QPointer>

// What the placeable supporter keeps behind its d-pointer: the settings it
// hands to the supporter, and the supporter it built.
class TSupporterComponentPrivate {
public:
    TSupporterSettings FSettings;
    QPointer<TSetupSupporter> FSupporter;
};
