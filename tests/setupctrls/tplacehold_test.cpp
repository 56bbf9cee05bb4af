/*
 * Checks when a window found away from the requested position should be asked to go there again:
 * such a move yields the requested point, up to MostRepeats times per request, and otherwise
 * nothing.
 */
#include "tplacehold.h"

#include <gtest/gtest.h>

namespace {

const QPoint Asked(659, 609);
const QPoint Clamped(768, 605); // where kwin put the first request

TEST(TPlaceHold, AsksAgainWhenTheWindowManagerMovesTheWindowElsewhereSoonAfter)
{
    TPlaceHold hold;
    EXPECT_FALSE(hold.Moved(Clamped)) << "nothing was asked for yet";
    hold.Asked(Asked);
    EXPECT_FALSE(hold.Moved(Asked)) << "the window stands where it was asked to";
    EXPECT_EQ(hold.Moved(Clamped), Asked);
}

TEST(TPlaceHold, GivesUpAfterAFewRepeatsUntilTheNextRequest)
{
    TPlaceHold hold;
    hold.Asked(Asked);
    for (int repeat = 0; repeat < TPlaceHold::MostRepeats; ++repeat)
        EXPECT_EQ(hold.Moved(Clamped), Asked) << "repeat " << repeat;
    EXPECT_FALSE(hold.Moved(Clamped)) << "a window manager that keeps moving it wins";
    // The new request restores the repeats. Its point differs from Clamped by one pixel, so the
    // move still counts as elsewhere.
    hold.Asked(Clamped + QPoint(1, 1));
    EXPECT_EQ(hold.Moved(Clamped), Clamped + QPoint(1, 1));
}

TEST(TPlaceHold, LeavesLaterMovesToTheUser)
{
    TPlaceHold hold(0);
    hold.Asked(Asked);
    EXPECT_FALSE(hold.Moved(Clamped));
}

} // namespace
