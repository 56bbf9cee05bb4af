/*
 * Operates the mode and voltage controls of a real TMainForm and checks that lists, check box and
 * jumper drawings still agree. Pick and Click play the user, TModeLogicCheck compares the controls
 * with each other, and the tests add the exact outcomes they expect. Mode entries are numbered 0
 * to 3 and voltage entries 0 to 2. The cases range from the state before the create event, through
 * a table of single clicks, to a long random sequence.
 */
#include "tmainform.h"
#include "tmodelogiccheck.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The mode and voltage logic, driven through the real controls: list picks
// as the user makes them (activated) and real clicks on the jumper drawings.
class ModeLogic : public testing::Test {
protected:
    TMainForm Form;

    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so it is
    // emitted by hand. This also covers picking the entry that is already current, where the index
    // does not change.
    void Pick(QComboBox *list, int entry)
    {
        list->setCurrentIndex(entry);
        emit list->activated(entry);
    }

    static void Click(QWidget *control)
    {
        // The panels wait hidden until a popup takes them; the clicks are
        // real mouse events all the same.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(3, 3));
    }

    // The invariant the user relies on: the drawings are what the list says.
    void ExpectDrawingsMatchTheLists() { TModeLogicCheck(Form).ExpectDrawingsMatchTheLists(); }
};

TEST(BoardDefinitionState, BeforeTheCreateEvent)
{
    // With false the form stays as its definition leaves it. TModeLogicCheck does not fit this
    // state: for index -1 it would expect the RS-232 jumpers open, but they are closed.
    TMainForm form(false);
    for (const char *name : {"RS232JumperA", "RS232JumperB", "RS232JumperC"})
        EXPECT_TRUE(form.findChild<TTwoJumper *>(name)->Closed()) << name;
    for (const char *name : {"RS422JumperA", "RS422JumperB", "TwoWireJumperA", "TwoWireJumperB", "TermJumper",
                             "RS485JumperA", "RS485JumperB", "RS485JumperC", "RS485JumperD"})
        EXPECT_FALSE(form.findChild<TTwoJumper *>(name)->Closed()) << name;
    EXPECT_TRUE(form.TermCheck->isChecked());
    // isVisibleTo tells whether the box would show if its parent did. Plain isVisible would be
    // false in any case, because the window is never shown.
    EXPECT_FALSE(form.TermCheck->isVisibleTo(form.TermCheck->parentWidget()));
    EXPECT_EQ(form.VIOJumper->JumperState(), jsOpen);
    EXPECT_EQ(form.ModeCombo->currentIndex(), -1);
    EXPECT_EQ(form.VIOCombo->currentIndex(), -1);
    EXPECT_FALSE(form.VIOWarningLabel->font().bold());
}

TEST_F(ModeLogic, AfterTheCreateEventTheDrawingsShowTheFactoryDefault)
{
    EXPECT_EQ(Form.ModeCombo->currentText(), "RS-232 (factory default)");
    EXPECT_EQ(Form.VIOCombo->currentText(), "No PC/104+ Boards Installed");
    EXPECT_TRUE(Form.VIOWarningLabel->font().bold());
    EXPECT_FALSE(Form.TermJumper->isEnabled());
    EXPECT_TRUE(Form.TermCheck->isChecked());
    ExpectDrawingsMatchTheLists();
}

TEST_F(ModeLogic, EveryEntryWithAndWithoutTermination)
{
    for (bool termination : {true, false}) {
        for (int mode = 0; mode < 4; ++mode) {
            Pick(Form.ModeCombo, 2); // the check box is only clickable while shown
            // A click toggles, so it is made only when the box differs from the wanted state.
            if (Form.TermCheck->isChecked() != termination)
                Form.TermCheck->click();
            Pick(Form.ModeCombo, mode);
            ExpectDrawingsMatchTheLists();
            EXPECT_EQ(Form.TermCheck->isChecked(), termination);
        }
    }
}

// For RS232JumperB, {1, 0, 0, 0} means that a click in mode 0 leads to mode 1 and a click in any
// other mode leads to mode 0.
struct TClickCase {
    const char *Jumper;
    int From[4]; // the mode each starting mode leads to
};

// ModeLogic already derives from testing::Test, so only the parameter interface is added.
class JumperClicks : public ModeLogic, public testing::WithParamInterface<TClickCase> {};

TEST_P(JumperClicks, SelectTheModeTheNewStateBelongsTo)
{
    for (int from = 0; from < 4; ++from) {
        Pick(Form.ModeCombo, from);
        Click(Form.findChild<TTwoJumper *>(GetParam().Jumper));
        EXPECT_EQ(Form.ModeCombo->currentIndex(), GetParam().From[from]) << "from mode " << from;
        ExpectDrawingsMatchTheLists();
    }
}

// One jumper stands for each group. TwoWireJumperA, for example, is closed in mode 2, so a click
// opens it and leads to mode 3; from mode 3 a click closes it and leads back to 2.
INSTANTIATE_TEST_SUITE_P(EveryGroup, JumperClicks,
                         testing::Values(TClickCase{"RS232JumperB", {1, 0, 0, 0}},
                                         TClickCase{"RS422JumperA", {1, 0, 1, 1}},
                                         TClickCase{"TwoWireJumperA", {2, 2, 3, 2}},
                                         TClickCase{"RS485JumperC", {2, 2, 0, 0}}));

TEST_F(ModeLogic, TerminationCheckSurvivesWhileHidden)
{
    Pick(Form.ModeCombo, 3);
    // The box starts ticked, so this click clears it. Modes 0 and 3 then hide and show it again,
    // and the cleared state must come back.
    Form.TermCheck->click();
    EXPECT_FALSE(Form.TermJumper->Closed());
    Pick(Form.ModeCombo, 0);
    Pick(Form.ModeCombo, 3);
    EXPECT_FALSE(Form.TermCheck->isChecked());
    EXPECT_FALSE(Form.TermJumper->Closed());
}

TEST_F(ModeLogic, TerminationJumperOnlyInRS485Modes)
{
    for (int mode : {0, 1}) {
        Pick(Form.ModeCombo, mode);
        // The jumper is disabled in modes 0 and 1, so the click must change neither it nor the
        // mode.
        Click(Form.TermJumper);
        EXPECT_FALSE(Form.TermJumper->Closed());
        EXPECT_EQ(Form.ModeCombo->currentIndex(), mode);
    }
    Pick(Form.ModeCombo, 2);
    Click(Form.TermJumper);
    EXPECT_FALSE(Form.TermJumper->Closed());
    EXPECT_FALSE(Form.TermCheck->isChecked());
    Click(Form.TermJumper);
    EXPECT_TRUE(Form.TermJumper->Closed());
    EXPECT_TRUE(Form.TermCheck->isChecked());
    EXPECT_EQ(Form.ModeCombo->currentIndex(), 2);
}

// The clicks all hit the same point and still give different entries, so a click steps onward. The
// third returns to the entry the form starts with.
TEST_F(ModeLogic, VoltageJumperClicksStepTheList)
{
    const QStringList expected = {"PC/104+ Boards Using 5V", "PC/104+ Boards Using 3.3V",
                                  "No PC/104+ Boards Installed"};
    for (const QString &entry : expected) {
        Click(Form.VIOJumper);
        EXPECT_EQ(Form.VIOCombo->currentText(), entry);
        ExpectDrawingsMatchTheLists();
    }
}

TEST_F(ModeLogic, AnySequenceOfPicksAndClicksKeepsListsAndDrawingsConsistent)
{
    // The fixed seed repeats the same sequence on every run, so a reported step can be reached
    // again.
    QRandomGenerator random(20261215);
    QList<QWidget *> clickable;
    for (TTwoJumper *jumper : Form.findChildren<TTwoJumper *>())
        clickable.append(jumper);
    clickable.append(Form.VIOJumper);
    for (int step = 0; step < 500; ++step) {
        switch (random.bounded(4)) {
        case 0: Pick(Form.ModeCombo, random.bounded(4)); break;
        case 1: Pick(Form.VIOCombo, random.bounded(3)); break;
        case 2:
            // click() would toggle a hidden box as well, which a user cannot do.
            if (Form.TermCheck->isVisibleTo(Form.TermCheck->parentWidget()))
                Form.TermCheck->click();
            break;
        default: Click(clickable[random.bounded(clickable.size())]); break;
        }
        ExpectDrawingsMatchTheLists();
        // The check reports through expectations and returns nothing, so HasFailure is asked.
        // Stopping here names the first step that broke the agreement.
        if (HasFailure())
            FAIL() << "after step " << step;
    }
}

} // namespace
