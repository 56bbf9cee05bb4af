/*
 * Runs calibration cycles of a TSetupSupporter on a real event loop and checks what they do to the
 * host's controls, events and message boxes. The fixture's handlers count passes, clicks, channel
 * requests and boxes; a test picks the channel handler and the box answer, calls
 * SetCalibrating(true) and waits on one of those counters. A pass raises the begin event, asks for
 * one string per channel with a shared all-bad flag, and ends in a total failure box if no channel
 * cleared that flag. The plain tests at the end build a supporter of their own without a host
 * window.
 */
#include "tapplication.h"
#include "trealloop.h"
#include "tscopedanswerer.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const QString NotAssignedText = "Error: calibration begun, but OnGetCalibString isn't assigned.";
const QString TotalFailureText =
    "Total A/D failure. The card may not be installed, or it may be installed at a different base address.";

// A host window with one calibration entry: a read-out list of eight lines,
// a Stop button and a hint that the pass hides. The entry refers to the
// host's variables, not to the controls. Message boxes are answered with
// `Answer` and recorded; the timer must be stopped whenever one is up.
class TCalibrationTest : public testing::Test {
protected:
    TCalibrationTest()
    {
        // Scope is a member and so already built here, which makes this answerer the later one and
        // leaves it in force. It reads Answer at each box, so a test may change the reply between
        // two boxes of one cycle.
        TMessageBox::SetAnswerer([this](const TMessageBoxRequest &request) {
            EXPECT_FALSE(TSetupSupporterPrivate::Of(Supporter).TimerRunning()) << request.Caption.toStdString();
            BoxRequests.append(request);
            return Answer;
        });
        Readout = new QListWidget(&Window);
        for (int line = 0; line < 8; ++line)
            Readout->addItem(QString());
        Button = new QPushButton("Stop", &Window);
        // Counts clicks that reach the button's own handler. The tests tell from StopClicks and
        // StartClicks which of the two handlers is connected at the moment.
        QObject::connect(Button, &QPushButton::clicked, [this] { ++StopClicks; });
        Hint = new QLabel("Connect the reference voltage", &Window);
        Supporter.AddCalibEntry(&Readout, &Button, &Hint);
        Supporter.SetOnBeginCalib([this](QObject *sender) {
            EXPECT_EQ(sender, &Supporter);
            ++Passes;
        });
        Supporter.SetOnStartButtonClick([this](QObject *sender) {
            EXPECT_EQ(sender, Button);
            ++StartClicks;
        });
        // A child counts as visible only while its window is shown, so without this the checks on
        // Hint would find it hidden from the start.
        Window.show();
    }

    // A channel handler that reports a good reading on `goodChannel` only
    // (none for -1), remembering what it was asked.
    void ReadChannelsGoodOn(int goodChannel)
    {
        Supporter.SetOnGetCalibString([this, goodChannel](QObject *, quint8 channel, bool &itsAllBad) {
            // Recorded before the flag is touched, so Asked holds the value the channel was given,
            // not the one it left behind.
            Asked.append({channel, itsAllBad});
            if (channel == goodChannel)
                itsAllBad = false;
            return QString("%1 mV").arg(channel * 100);
        });
    }

    // The count is a total since the fixture was built. To wait for further boxes or passes a test
    // adds to the number it has already seen.
    bool RunUntilBoxes(int count) { return TRealLoop::RunUntil([&] { return BoxRequests.size() >= count; }); }
    bool RunUntilPasses(int count) { return TRealLoop::RunUntil([&] { return Passes >= count; }); }

    TScopedAnswerer Scope; // puts the failing answerer back at the end
    QWidget Window;
    QListWidget *Readout = nullptr;
    // Kept as base class pointers because their addresses go to AddCalibEntry, and C++ does not
    // convert a QPushButton ** to a QAbstractButton **.
    QAbstractButton *Button = nullptr;
    QWidget *Hint = nullptr;
    // Declared after the window and the pointers it refers to, so it is destroyed before them.
    TSetupSupporter Supporter;
    int Passes = 0;
    int StartClicks = 0;
    int StopClicks = 0;
    struct TAsked {
        quint8 Channel;
        bool ItsAllBad;
        bool operator==(const TAsked &) const = default;
    };
    QList<TAsked> Asked;
    QList<TMessageBoxRequest> BoxRequests;
    int Answer = IDOK;
};

TEST_F(TCalibrationTest, UnassignedChannelEventStopsTheCycleWithAWarning)
{
    Supporter.SetCalibrating(true);
    ASSERT_TRUE(RunUntilBoxes(1));
    // Lets the loop run on after the first box: a cycle that was still alive would use this time
    // to add a second one.
    TRealLoop::RunFor(300);
    ASSERT_EQ(BoxRequests.size(), 1);
    EXPECT_EQ(BoxRequests[0].Text, NotAssignedText);
    EXPECT_EQ(BoxRequests[0].Caption, "OnGetCalibString Not Assigned");
    EXPECT_EQ(BoxRequests[0].Flags, unsigned(MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST));
    // The begin event is raised before the missing handler is noticed, so the broken pass still
    // counts.
    EXPECT_EQ(Passes, 1);
    EXPECT_FALSE(Supporter.Calibrating());
    EXPECT_FALSE(TSetupSupporterPrivate::Of(Supporter).TimerRunning());
    EXPECT_TRUE(Hint->isVisible()) << "the pass ended before hiding anything";

    EXPECT_EQ(Button->text(), "Start");
    Button->click();
    EXPECT_EQ(StartClicks, 1);
    EXPECT_EQ(StopClicks, 0) << "the start handler replaces the button's handler";
}

TEST_F(TCalibrationTest, EveryPassWritesEveryChannelAndGoesOnWhileOneIsGood)
{
    ReadChannelsGoodOn(3);
    Supporter.SetCalibrating(true);
    // Passes goes up at the start of a pass, so waiting for the second one means the first has
    // been through all eight channels.
    ASSERT_TRUE(RunUntilPasses(2));
    EXPECT_TRUE(Supporter.Calibrating());
    EXPECT_FALSE(Hint->isVisible());
    ASSERT_EQ(Readout->count(), 8);
    for (int channel = 0; channel < 8; ++channel)
        EXPECT_EQ(Readout->item(channel)->text(), QString("Channel %1\t%2 mV").arg(channel).arg(channel * 100));
    const QList<TAsked> firstPass = Asked.mid(0, 8);
    // The flag starts true, channel 3 clears it, and nothing sets it again within the pass:
    // channels 0 to 3 see true, 4 to 7 see false.
    const QList<TAsked> expected = {{0, true}, {1, true}, {2, true}, {3, true},
                                    {4, false}, {5, false}, {6, false}, {7, false}};
    EXPECT_EQ(firstPass, expected) << "one flag for the whole pass, in channel order";
    EXPECT_EQ(Button->text(), "Stop");
    EXPECT_TRUE(BoxRequests.isEmpty());
}

TEST_F(TCalibrationTest, TotalFailureRetriesUntilCancelled)
{
    ReadChannelsGoodOn(-1);
    Answer = IDRETRY;
    Supporter.SetCalibrating(true);
    // Two boxes are needed to see a retry: the first is answered with IDRETRY, and only another
    // failed pass brings up the second.
    ASSERT_TRUE(RunUntilBoxes(2));
    EXPECT_EQ(BoxRequests[0].Text, TotalFailureText);
    EXPECT_EQ(BoxRequests[0].Caption, "Total A/D failure");
    EXPECT_EQ(BoxRequests[0].Flags, unsigned(MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2
                                             | MB_SETFOREGROUND | MB_TOPMOST));
    EXPECT_EQ(Passes, BoxRequests.size()) << "each retry runs one more pass";
    EXPECT_EQ(Button->text(), "Stop");

    Answer = IDCANCEL;
    // One more than the boxes so far, because those were answered with IDRETRY and only the next
    // one gets IDCANCEL.
    ASSERT_TRUE(RunUntilBoxes(int(BoxRequests.size()) + 1));
    EXPECT_FALSE(Supporter.Calibrating());
    EXPECT_EQ(Button->text(), "Start");
    const qsizetype boxes = BoxRequests.size();
    TRealLoop::RunFor(300);
    EXPECT_EQ(BoxRequests.size(), boxes);
    EXPECT_EQ(Passes, boxes);
}

TEST_F(TCalibrationTest, NoChannelsMeansTotalFailure)
{
    // Channel 0 would report a good reading, but with no channels it is never asked, so the flag
    // keeps its initial true and the pass counts as failed.
    ReadChannelsGoodOn(0);
    Supporter.SetChannels(0);
    Answer = IDCANCEL;
    Supporter.SetCalibrating(true);
    ASSERT_TRUE(RunUntilBoxes(1));
    EXPECT_EQ(BoxRequests[0].Text, TotalFailureText);
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_FALSE(Supporter.Calibrating());
}

TEST_F(TCalibrationTest, WithoutChangeButtonsStoppingLeavesTheButtonsAlone)
{
    ReadChannelsGoodOn(-1);
    Supporter.SetChangeButtons(false);
    Answer = IDCANCEL;
    Supporter.SetCalibrating(true);
    ASSERT_TRUE(RunUntilBoxes(1));
    EXPECT_FALSE(Supporter.Calibrating());
    EXPECT_EQ(Button->text(), "Stop");
    // The text alone would not show that the handler was kept; the click proves that the button's
    // own connection is still there.
    Button->click();
    EXPECT_EQ(StopClicks, 1);
    EXPECT_EQ(StartClicks, 0);
}

TEST_F(TCalibrationTest, EntriesFollowTheHostVariables)
{
    ReadChannelsGoodOn(0);
    Supporter.SetChannels(2);
    Supporter.SetCalibrating(true);
    ASSERT_TRUE(RunUntilPasses(1));
    QListWidget *first = Readout;
    // AddCalibEntry was given the address of Readout, so assigning the variable redirects the
    // entry without another call. Setting Hint to null likewise leaves the entry with nothing to
    // hide.
    Readout = new QListWidget(&Window); // empty: the lines are added
    Hint = nullptr;
    const int passes = Passes;
    // The pass numbered passes + 1 is the first to use the new list, and the start of the one
    // after it shows that it is complete.
    ASSERT_TRUE(RunUntilPasses(passes + 2));
    ASSERT_EQ(Readout->count(), 2);
    EXPECT_EQ(Readout->item(1)->text(), "Channel 1\t100 mV");
    // Marks a line of the old list; a pass still writing there would put the channel text back.
    first->item(1)->setText("untouched");
    ASSERT_TRUE(RunUntilPasses(Passes + 1));
    EXPECT_EQ(first->item(1)->text(), "untouched");
}

TEST(TCalibration, CycleWithoutEntriesRunsItsEvents)
{
    TSetupSupporter supporter;
    int channelsRead = 0;
    supporter.SetOnGetCalibString([&](QObject *, quint8, bool &itsAllBad) {
        itsAllBad = false;
        ++channelsRead;
        return QString("ok");
    });
    supporter.SetCalibrating(true);
    // Starting a running cycle and stopping a stopped one are both allowed, and after one stop the
    // timer is off even though the cycle was started twice.
    supporter.SetCalibrating(true);
    // Sixteen reads are two passes over the default eight channels.
    EXPECT_TRUE(TRealLoop::RunUntil([&] { return channelsRead >= 16; }));
    supporter.SetCalibrating(false);
    EXPECT_FALSE(TSetupSupporterPrivate::Of(supporter).TimerRunning());
    supporter.SetCalibrating(false);
    EXPECT_FALSE(TSetupSupporterPrivate::Of(supporter).TimerRunning());
}

TEST(TCalibration, ErrorInAHostEventIsReportedAndTheCycleGoesOn)
{
    TSetupSupporter supporter;
    supporter.SetOnGetCalibString([](QObject *, quint8, bool &) -> QString {
        throw std::runtime_error("A/D converter does not answer");
    });
    TScopedAnswerer answerer;
    supporter.SetCalibrating(true);
    // Each report comes from another throw of the handler, so three of them show that an exception
    // does not end the cycle.
    ASSERT_TRUE(TRealLoop::RunUntil([&] { return answerer.Requests().size() >= 3; }));
    EXPECT_EQ(answerer.Requests()[0].Text, "A/D converter does not answer");
    EXPECT_EQ(answerer.Requests()[0].Flags & MB_ICONERROR, unsigned(MB_ICONERROR));
    EXPECT_TRUE(supporter.Calibrating());
    EXPECT_TRUE(TSetupSupporterPrivate::Of(supporter).TimerRunning());
}

TEST(TCalibration, AtMost256Entries)
{
    TSetupSupporter supporter;
    QListWidget *readout = nullptr;
    // Entries are numbered from 0 in the order they are added, up to 255; the 257th call throws.
    // The button and the hint may be null.
    for (int entry = 0; entry < 256; ++entry)
        EXPECT_EQ(supporter.AddCalibEntry(&readout, nullptr, nullptr), entry);
    EXPECT_THROW(supporter.AddCalibEntry(&readout, nullptr, nullptr), std::length_error);
}

} // namespace
