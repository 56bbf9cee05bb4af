#include "tapplication.h"
#include "thelpform_p.h"
#include "trealloop.h"
#include "tscopedanswerer.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"
#include "ttechform_p.h"
#include "ttestmainform.h"

#include <QLabel>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The system refuses the supporter's timer when its windows are built at the
// first idle moment: the standard error report says so, everything else was
// built, the help window does not open by itself, and the loop goes on.
TEST(EnvironmentFaults, TimerRefusedAtTheFirstIdleMomentIsReportedAndTheLoopGoesOn)
{
    TTestMainForm mainForm;
    mainForm.show();
    // Qt refuses a timer to an object of another thread; that is the one
    // refusal a test can bring about.
    QThread elsewhere;
    auto *supporter = new TSetupSupporter;
    supporter->SetCardNameA("KORVA-9");
    supporter->SetbSeries(false);
    supporter->moveToThread(&elsewhere);
    TScopedAnswerer answerer;
    TApplication *application = TApplication::Instance();
    application->SetOnIdle([supporter](TApplication *sender, bool &done) { supporter->ApplicationIdle(sender, done); });

    ASSERT_TRUE(TRealLoop::RunUntil([&] { return !answerer.Requests().isEmpty(); }));
    EXPECT_EQ(answerer.Requests()[0].Text, "Not enough timers available");
    EXPECT_EQ(answerer.Requests()[0].Flags & MB_ICONERROR, unsigned(MB_ICONERROR));
    EXPECT_FALSE(application->HasIdleHandler());
    ASSERT_NE(TSetupSupporterPrivate::Of(*supporter).HelpForm(), nullptr);
    EXPECT_NE(TSetupSupporterPrivate::Of(*supporter).TechForm(), nullptr);
    EXPECT_EQ(TSetupSupporterPrivate::Of(*supporter).HeaderLabel()->text(), "KORVA-9 Settings Program");

    int served = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++served; });
    ticker.start(TSetupSupporter::TimerPeriodMs);
    EXPECT_TRUE(TRealLoop::RunUntil([&] { return served >= 3; }));
    EXPECT_FALSE(TSetupSupporterPrivate::Of(*supporter).HelpForm()->isVisible())
        << "no timer, so no help window by itself";
    EXPECT_EQ(answerer.Requests().size(), 1);
    delete supporter;
}

} // namespace
