/*
 * Tests how the Qt platform is chosen from a description of the session, and the probes that find
 * out whether a display server answers. The choice gets its environment as a plain value, so the
 * table covers sessions that the test machine does not have. The Wayland probe is tried against a
 * real listening socket in a temporary folder.
 */
#include "tdisplayprobe_p.h"
#include "tplatformchoice_p.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

struct TChoiceRow {
    const char *Case;
    TPlatformChoice::TEnvironment Environment;
    // Empty where Decide names no platform, as in an X11 session or when the user has already
    // given one.
    QByteArray Platform;
    bool Notice;
    // Defaults to false so that only the rows where no usable display is left need to state it.
    bool Failure = false;
};

void PrintTo(const TChoiceRow &row, std::ostream *out) { *out << row.Case; }

class TPlatformChoiceDecide : public testing::TestWithParam<TChoiceRow> {};

TEST_P(TPlatformChoiceDecide, PicksXcbOnWaylandWhenAnXServerIsThere)
{
    const TChoiceRow &row = GetParam();
    const TPlatformChoice::TDecision decision = TPlatformChoice::Decide(row.Environment);
    EXPECT_EQ(decision.Platform, row.Platform);
    EXPECT_EQ(!decision.Notice.isEmpty(), row.Notice);
    // The notice has to stay on a single line; an empty one passes as well.
    EXPECT_FALSE(decision.Notice.contains('\n'));
    EXPECT_EQ(!decision.Failure.isEmpty(), row.Failure) << decision.Failure.toStdString();
    if (row.Failure) {
        // Only the beginning is compared: the display and the reason come from the row, and more
        // text may follow.
        EXPECT_TRUE(decision.Failure.startsWith("cannot open the X display :3: refused")) << decision.Failure.toStdString();
    }
}

// The rows with a refusing X server show the order of precedence. If a compositor answers, wayland
// is taken with a notice; without one it is a failure. An xcb set by the user fails even though a
// compositor answers, because that choice is not replaced, while a user's offscreen does not
// depend on the X server at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, TPlatformChoiceDecide,
    testing::Values(
        TChoiceRow{"X11 session", {"", false, "x11", "", true}, "", false},
        TChoiceRow{"Wayland session with XWayland", {"", false, "wayland", "wayland-0", true}, "xcb", false},
        TChoiceRow{"Wayland display only, with an X server", {"", false, "", "wayland-0", true}, "xcb", false},
        TChoiceRow{"Wayland session without an X server", {"", false, "wayland", "wayland-0", false}, "wayland", true},
        TChoiceRow{"user set Wayland, with an X server",
                   {"wayland", false, "wayland", "wayland-0", true, false, ":0", "", true, "wayland"}, "", true},
        TChoiceRow{"user gave -platform wayland-egl",
                   {"", true, "", "wayland-0", true, false, ":0", "", true, "wayland-egl"}, "", true},
        TChoiceRow{"user set xcb in a Wayland session",
                   {"xcb", false, "wayland", "wayland-0", true, false, ":0", "", true, "xcb"}, "", false},
        TChoiceRow{"user gave -platform offscreen", {"", true, "wayland", "wayland-0", true, false, "", "", true, "offscreen"}, "", false},
        TChoiceRow{"no desktop session at all", {"", false, "", "", false}, "", false},
        TChoiceRow{"Wayland display cleared, with an X server", {"", false, "", "", true, true}, "xcb", false},
        TChoiceRow{"Wayland display cleared, no X server", {"", false, "", "", false, true}, "", false},
        TChoiceRow{"X refuses, a compositor answers",
                   {"", false, "x11", "wayland-0", true, false, ":3", "refused", true}, "wayland", true},
        TChoiceRow{"X refuses, no compositor", {"", false, "x11", "", true, false, ":3", "refused", false}, "", false, true},
        TChoiceRow{"X refuses the platform the user set",
                   {"xcb", false, "", "", true, false, ":3", "refused", true, "xcb"}, "", false, true},
        TChoiceRow{"X refuses, the user set another platform",
                   {"offscreen", false, "", "", true, false, ":3", "refused", false, "offscreen"}, "", false}));

TEST(TDisplayProbe, XServerAnswersOnlyWhereOneListens)
{
    EXPECT_TRUE(TDisplayProbe::XServerAnswers("remotehost:0")); // not looked for
    EXPECT_FALSE(TDisplayProbe::XServerAnswers(":987654"));     // no such socket
    EXPECT_FALSE(TDisplayProbe::XServerAnswers("not a display"));
    EXPECT_FALSE(TDisplayProbe::XServerAnswers(""));
    // What follows the colon must be a display number and must not be used as part of a path.
    EXPECT_FALSE(TDisplayProbe::XServerAnswers(":0/../../etc"));
}

TEST(TDisplayProbe, WaylandServerAnswersOnlyWhereOneListens)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray path = QFile::encodeName(runtime.filePath("wayland-probe"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure is zeroed and one byte is held back, so the path stays terminated even if it
    // is cut.
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    // Listening is enough: a connection succeeds once it is in the queue, without an accept, so no
    // second thread is needed.
    ASSERT_EQ(::listen(listening, 1), 0);
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // A bare display name is looked up in this folder, so it has to point at the temporary one
    // before the probes run.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    EXPECT_TRUE(TDisplayProbe::WaylandServerAnswers("wayland-probe"));
    // A full path is accepted as well as a name.
    EXPECT_TRUE(TDisplayProbe::WaylandServerAnswers(path));
    EXPECT_FALSE(TDisplayProbe::WaylandServerAnswers("wayland-none"));
    EXPECT_FALSE(TDisplayProbe::WaylandServerAnswers(""));

    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    ::close(listening);
}

} // namespace
