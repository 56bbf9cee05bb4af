/*
 * Checks that errors thrown from timer and idle handlers end up as recorded requests while the
 * event loop goes on, and that component names get the lowest free number. A TScopedAnswerer is
 * set up before anything can throw, so that it collects the reports.
 */
#include "teventually.h"
#include "tapplication.h"
#include "tcomponentnames_p.h"
#include "trealloop.h"
#include "tscopedanswerer.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Throws from its timer ticks: the error must reach the standard error
// report and the loop must keep serving the timer.
class TThrowingTicker : public QObject {
public:
    int Ticks = 0;

protected:
    void timerEvent(QTimerEvent *) override
    {
        // Counted before the throw, so the count grows although no tick ever finishes.
        ++Ticks;
        throw std::runtime_error("tick failed");
    }
};

TEST(TApplication, ErrorInATimerIsReportedAndTheLoopGoesOn)
{
    TScopedAnswerer answerer;
    TThrowingTicker ticker;
    ticker.startTimer(1);
    EXPECT_EVENTUALLY_WITH_TIMEOUT(ticker.Ticks >= 3, 5000);
    ASSERT_GE(answerer.Requests().size(), 3);
    EXPECT_EQ(answerer.Requests().first().Text, "tick failed");
}

TEST(TApplication, IdleHandlerRunsOnceTheQueueIsEmptyAndCanUnhookItself)
{
    TApplication *application = TApplication::Instance();
    int calls = 0;
    bool queuedRanFirst = false;
    bool queuedRan = false;
    // Queued before the handler is set; idle may come only after it has run.
    QTimer::singleShot(0, [&] { queuedRan = true; });
    application->SetOnIdle([&](TApplication *sender, bool &) {
        ++calls;
        queuedRanFirst = queuedRan;
        // The handler refers to locals of this test and must be gone before they are.
        sender->SetOnIdle({});
    });
    EXPECT_TRUE(TRealLoop::RunUntil([&] { return calls > 0; }));
    TRealLoop::RunFor(50);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(queuedRanFirst);
    EXPECT_FALSE(application->HasIdleHandler());
}

TEST(TApplication, ErrorInTheIdleHandlerIsReported)
{
    TScopedAnswerer answerer;
    TApplication *application = TApplication::Instance();
    application->SetOnIdle([](TApplication *sender, bool &) {
        // Unhooked before throwing, or each further idle round would throw again.
        sender->SetOnIdle({});
        throw std::runtime_error("idle failed");
    });
    EXPECT_TRUE(TRealLoop::RunUntil([&] { return !answerer.Requests().isEmpty(); }));
    EXPECT_EQ(answerer.Requests().first().Text, "idle failed");
}

TEST(TComponentNames, SmallestFreeNumberAmongTheOwnersComponents)
{
    QObject owner;
    EXPECT_EQ(TComponentNames::Unique(&owner, "Settings"), "Settings1");
    auto *first = new QObject(&owner);
    first->setObjectName("Settings1");
    // A grandchild of the owner: its name counts as taken too, hence Settings3 below.
    auto *nested = new QObject(new QObject(&owner));
    nested->setObjectName("Settings2");
    EXPECT_EQ(TComponentNames::Unique(&owner, "Settings"), "Settings3");
    delete first;
    EXPECT_EQ(TComponentNames::Unique(&owner, "Settings"), "Settings1");
}

} // namespace
