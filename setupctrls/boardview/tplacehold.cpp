/*
 * Decides whether a moved window is sent back to its requested place.
 */
#include "tplacehold.h"

TPlaceHold::TPlaceHold(int holdMs)
    : FHoldMs(holdMs)
{
}

void TPlaceHold::Asked(QPoint place)
{
    FAsked = place;
    FSince.start();
    FRepeats = 0;
}

std::optional<QPoint> TPlaceHold::Moved(QPoint place)
{
    // FAsked is tested first because FSince is not started until Asked().
    if (!FAsked || place == *FAsked || FSince.elapsed() >= FHoldMs || FRepeats >= MostRepeats)
        return std::nullopt;
    ++FRepeats;
    return FAsked;
}
