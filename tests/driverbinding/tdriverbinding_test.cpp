/*
 * Checks what the driver binding and the setup windows do when the card library is absent,
 * complete, short of one export, or lying in the current directory. The library gives the number
 * of cards and a handler on the supporter gives each card's text. A dlopen defined here notes
 * requests for the library before passing them on. The request list and the binding last as long
 * as the process, so each scenario needs a process of its own.
 */
#include "tapplication.h"
#include "tdriverbinding_p.h"
#include "tpciform_p.h"
#include "trealloop.h"
#include "tscopedanswerer.h"
#include "tsetupsupporter.h"
#include "../setupctrls/ttestmainform.h"
#include "tsetupsupporter_p.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <dlfcn.h>
#include <stdexcept>
#include <gtest/gtest.h>
#include <unistd.h>

// Every dlopen of the process passes through here, so the tests see how often
// and by which name the binding asked the loader for the driver library.
namespace {
// Never cleared, so an expected count takes in every request since the process began.
QStringList DriverLoadRequests;
}

extern "C" void *dlopen(const char *file, int mode) noexcept
{
    using TDlopen = void *(*)(const char *, int);
    // RTLD_NEXT finds the definition after this one; an ordinary lookup would give this function
    // again and recurse without end.
    static const auto systemDlopen = reinterpret_cast<TDlopen>(dlsym(RTLD_NEXT, "dlopen"));
    // The suffix matches the bare name as well as a path such as ./BVKWDM.dll.
    if (file && QByteArray(file).endsWith("BVKWDM.dll"))
        DriverLoadRequests.append(QString::fromUtf8(file));
    return systemDlopen(file, mode);
}

namespace {

// Each suite runs in its own process with the environment CTest gives its
// scenario; run anywhere else it would test the wrong thing, so it skips.
class TDriverScenario : public testing::Test {
protected:
    void SetUp() override
    {
        // The suite name is the alias written in TEST_F, so a NoLibrary test runs only with
        // DRIVER_SCENARIO=NoLibrary. A skip in SetUp also keeps the test body from running.
        const char *suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        if (qgetenv("DRIVER_SCENARIO") != suite)
            GTEST_SKIP() << "runs only as the CTest scenario " << suite;
    }

    // Builds the supporter's windows for a host that lists `cardTexts`.
    void BuildWithCards(const QStringList &cardTexts, bool series)
    {
        // The fake GetNumCards reads this at each call, so it must be set before the windows are
        // built.
        qputenv("FAKE_BVKWDM_CARDS", QByteArray::number(cardTexts.size()));
        Supporter.SetCardNameA("KORVA-9");
        Supporter.SetbSeries(series);
        Supporter.SetOnGetCardString([this, cardTexts](QObject *, int cardIndex) {
            AskedCards.append(cardIndex);
            return cardTexts.value(cardIndex);
        });
        Supporter.BuildWindows();
    }

    QString CardList() const { return TSetupSupporterPrivate::Of(Supporter).PCIForm()->PCIMemo->toPlainText(); }
    QString Title() const { return TSetupSupporterPrivate::Of(Supporter).HeaderLabel()->text(); }

    // Declared before Supporter, which takes its address; members are destroyed in reverse order,
    // so the supporter goes first.
    TTestMainForm MainForm;
    TSetupSupporter Supporter{&MainForm};
    QList<int> AskedCards;
};

using NoLibrary = TDriverScenario;
using CompleteLibrary = TDriverScenario;
using IncompleteLibrary = TDriverScenario;
using PlantedLibrary = TDriverScenario;

TEST_F(NoLibrary, HostWithCardTextsStartsAndSaysNoCardWasFound)
{
    BuildWithCards({"KORVA-9 at 0x300"}, true);
    EXPECT_FALSE(TDriverBinding::DriverLoaded());
    // Without this entry point there is no count, so the host is never asked, although it has a
    // text to offer.
    EXPECT_EQ(TDriverBinding::GetNumCards(), nullptr);
    EXPECT_TRUE(AskedCards.isEmpty());
    EXPECT_TRUE(TSetupSupporterPrivate::Of(Supporter).PCIForm()->isVisible());
    EXPECT_EQ(CardList(), "No Card Found");
    EXPECT_EQ(Title(), "No KORVA-9 Series Card Found");
    EXPECT_EQ(MainForm.FileMenu->actions().first()->text(), "Display KORVA-9 Cards Installed");
}

TEST_F(NoLibrary, TitleWithoutSeries)
{
    BuildWithCards({"KORVA-9 at 0x300"}, false);
    EXPECT_EQ(Title(), "No KORVA-9 Found");
}

TEST_F(CompleteLibrary, ListsTheCardsWithTextAndLoadsOnlyOnce)
{
    BuildWithCards({"KORVA-9 at 0x300", "", "KORVA-9 at 0x320"}, false);
    EXPECT_TRUE(TDriverBinding::DriverLoaded());
    for (int index = 0; index < TDriverBinding::EntryPointCount; ++index)
        EXPECT_NE(TDriverBinding::EntryPoint(index), nullptr) << TDriverBinding::EntryPointNames[index];
    // All three cards are asked for, but card 1 gives an empty text and gets no line in the list.
    EXPECT_EQ(AskedCards, QList<int>({0, 1, 2}));
    EXPECT_EQ(CardList(), "KORVA-9 at 0x300\nKORVA-9 at 0x320");
    EXPECT_EQ(Title(), "KORVA-9 Settings Program");

    TDriverBinding::LoadDriverLibrary();
    EXPECT_EQ(DriverLoadRequests, QStringList({"BVKWDM.dll"}));
}

// The library counts two cards here, so the title follows from the texts and not from the count.
TEST_F(CompleteLibrary, EveryCardTextEmptyIsNoCard)
{
    BuildWithCards({"", ""}, true);
    EXPECT_EQ(CardList(), "No Card Found");
    EXPECT_EQ(Title(), "No KORVA-9 Series Card Found");
}

// A host whose card text fails while the list is built at the first idle
// moment: the error reaches the standard error report, and the program goes
// on with the windows built so far.
TEST_F(CompleteLibrary, CardTextThatFailsAtTheFirstIdleMomentIsReportedAndTheLoopGoesOn)
{
    // Set by hand instead of through BuildWithCards, because the windows must be built by the idle
    // handler and not by the test.
    qputenv("FAKE_BVKWDM_CARDS", "2");
    Supporter.SetCardNameA("KORVA-9");
    Supporter.SetOnGetCardString([](QObject *, int) -> QString { throw std::runtime_error("card 0 does not answer"); });
    TScopedAnswerer answerer;
    MainForm.show();
    TApplication *application = TApplication::Instance();
    application->SetOnIdle([this](TApplication *sender, bool &done) { Supporter.ApplicationIdle(sender, done); });

    ASSERT_TRUE(TRealLoop::RunUntil([&] { return !answerer.Requests().isEmpty(); }));
    EXPECT_EQ(answerer.Requests()[0].Text, "card 0 does not answer");
    EXPECT_EQ(answerer.Requests()[0].Flags & MB_ICONERROR, unsigned(MB_ICONERROR));
    // With the handler gone, the failing build is not tried again at the next idle moment, which
    // would raise a second report.
    EXPECT_FALSE(application->HasIdleHandler());
    EXPECT_NE(TSetupSupporterPrivate::Of(Supporter).HeaderLabel(), nullptr);
    EXPECT_NE(TSetupSupporterPrivate::Of(Supporter).HelpForm(), nullptr);
    EXPECT_NE(TSetupSupporterPrivate::Of(Supporter).TechForm(), nullptr);
    ASSERT_NE(TSetupSupporterPrivate::Of(Supporter).PCIForm(), nullptr);
    EXPECT_TRUE(TSetupSupporterPrivate::Of(Supporter).PCIForm()->isVisible());

    bool served = false;
    QTimer::singleShot(0, &MainForm, [&] { served = true; });
    EXPECT_TRUE(TRealLoop::RunUntil([&] { return served; }));
    EXPECT_EQ(answerer.Requests().size(), 1);
}

TEST_F(IncompleteLibrary, MissingExportLeavesItUnloadedButCardsAreStillCounted)
{
    BuildWithCards({"KORVA-9 at 0x300", "KORVA-9 at 0x340"}, false);
    EXPECT_FALSE(TDriverBinding::DriverLoaded());
    const auto &names = TDriverBinding::EntryPointNames;
    // A name that is not found gives the length of the list, which the ASSERT_LT below turns into
    // a failure before it is used as an index.
    const int missing = int(std::find_if(names.begin(), names.end(),
                                         [](const char *name) { return qstrcmp(name, "WDGPet") == 0; })
                            - names.begin());
    ASSERT_LT(missing, TDriverBinding::EntryPointCount);
    EXPECT_EQ(TDriverBinding::EntryPoint(missing), nullptr);
    // The entries after the gap are filled too: the lookup does not stop at the first missing
    // export.
    for (int index = missing + 1; index < TDriverBinding::EntryPointCount; ++index)
        EXPECT_NE(TDriverBinding::EntryPoint(index), nullptr) << TDriverBinding::EntryPointNames[index];
    EXPECT_EQ(AskedCards, QList<int>({0, 1}));
    EXPECT_EQ(CardList(), "KORVA-9 at 0x300\nKORVA-9 at 0x340");

    TDriverBinding::LoadDriverLibrary();
    EXPECT_EQ(DriverLoadRequests.size(), 2) << "an incomplete binding tries again";
    EXPECT_FALSE(TDriverBinding::DriverLoaded());
}

TEST_F(PlantedLibrary, LibraryInTheCurrentDirectoryIsNeverLoaded)
{
    ASSERT_EQ(chdir(PLANTED_DIRECTORY), 0);
    qputenv("FAKE_BVKWDM_CARDS", "1");
    TDriverBinding::LoadDriverLibrary();
    // A name without a slash makes dlopen search its library path instead of opening a file
    // relative to the current directory. This is checked before the direct load below, which adds
    // a request of its own.
    EXPECT_EQ(DriverLoadRequests, QStringList({"BVKWDM.dll"}));
    EXPECT_FALSE(TDriverBinding::DriverLoaded());
    EXPECT_EQ(TDriverBinding::GetNumCards(), nullptr);
    // The planted file is a working library: only the search kept it out.
    EXPECT_NE(dlopen("./BVKWDM.dll", RTLD_NOW), nullptr);
}

} // namespace
