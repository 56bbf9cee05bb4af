/*
 * Checks the choice of platform from a table of sessions, then the test for a listening X server.
 * Each row feeds one environment to Decide() and states the expected platform, where an empty one
 * leaves the choice alone, and whether a one-line notice goes with it.
 */
#include "tplatformchoice.h"

#include <gtest/gtest.h>

namespace {

struct TChoiceRow {
    const char *Case;
    TPlatformChoice::TEnvironment Environment;
    QByteArray Platform;
    bool Notice;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the row.
void PrintTo(const TChoiceRow &row, std::ostream *out) { *out << row.Case; }

class TPlatformChoiceDecide : public testing::TestWithParam<TChoiceRow> {};

TEST_P(TPlatformChoiceDecide, PicksXcbOnWaylandWhenAnXServerIsThere)
{
    const TChoiceRow &row = GetParam();
    const TPlatformChoice::TDecision decision = TPlatformChoice::Decide(row.Environment);
    EXPECT_EQ(decision.Platform, row.Platform);
    EXPECT_EQ(!decision.Notice.isEmpty(), row.Notice);
    EXPECT_FALSE(decision.Notice.contains('\n'));
}

// Only the fourth row expects a notice: it differs from the second just in the last field, the X
// server being absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, TPlatformChoiceDecide,
    testing::Values(
        TChoiceRow{"X11 session", {"", false, "x11", "", true}, "", false},
        TChoiceRow{"Wayland session with XWayland", {"", false, "wayland", "wayland-0", true}, "xcb", false},
        TChoiceRow{"Wayland display only, with an X server", {"", false, "", "wayland-0", true}, "xcb", false},
        TChoiceRow{"Wayland session without an X server", {"", false, "wayland", "wayland-0", false}, "wayland", true},
        TChoiceRow{"user set the platform", {"wayland", false, "wayland", "wayland-0", true}, "", false},
        TChoiceRow{"user gave -platform", {"", true, "wayland", "wayland-0", true}, "", false},
        TChoiceRow{"no desktop session at all", {"", false, "", "", false}, "", false}));

TEST(TPlatformChoice, XServerAnswersOnlyWhereOneListens)
{
    EXPECT_TRUE(TPlatformChoice::XServerAnswers("remotehost:0")); // not looked for
    EXPECT_FALSE(TPlatformChoice::XServerAnswers(":987654"));     // no such socket
    EXPECT_FALSE(TPlatformChoice::XServerAnswers("not a display"));
    EXPECT_FALSE(TPlatformChoice::XServerAnswers(""));
}

} // namespace
