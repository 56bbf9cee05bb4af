/*
 * Builds the main window without its create event and compares the widgets the form made with rows
 * written out in the tests. Controls are looked up by object name and checked for parent,
 * geometry, text and starting state; the table-driven tests then compare the order of the parent's
 * children with the order of the rows. The two settings panels share one routine, ExpectControls,
 * which picks further checks by each control's real class. Every test gets its own form from the
 * fixture, so nothing carries over between them.
 */
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tmainform.h"
#include "tradiopanel.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <gtest/gtest.h>

// The board as its tables describe it, checked against the window that the
// form builds: what is where, what it says and how it starts, after loading
// and before the create event. The tables are written out here, apart from
// the form, so that a changed form fails.
namespace {

// Looks at direct children only, in the order of children(), which is the order of creation until
// a widget is raised or lowered. inherits() also accepts classes derived from the named one.
QList<QWidget *> ChildrenOfClass(const QWidget *parent, const char *className)
{
    QList<QWidget *> found;
    // children() holds plain QObjects too, so isWidgetType() is what makes the static_cast valid.
    for (QObject *child : parent->children())
        if (child->inherits(className) && child->isWidgetType())
            found.append(static_cast<QWidget *>(child));
    return found;
}

// Keeps order and duplicates, so one comparison with a list of row names fails for a missing, an
// extra or a swapped widget.
QStringList NamesOf(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names.append(widget->objectName());
    return names;
}

class BoardTables : public testing::Test {
protected:
    // Searches the whole tree below the form by name and type, so a widget of the right name but
    // another class gives null. A miss is recorded but does not end the test: a caller that
    // dereferences the result needs its own ASSERT_NE.
    template <typename T>
    T *Get(const char *name) const
    {
        T *found = Form.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // With false the values are those from loading: both lists still stand at -1, where the
    // command line tests, on a default-constructed form, find 0.
    TMainForm Form{false};
};

TEST_F(BoardTables, PicturePanel)
{
    TBoardImage *image = Form.BoardImage1;
    EXPECT_EQ(Form.windowTitle(), "Setup");
    EXPECT_EQ(image->parentWidget(), Form.ClientArea());
    EXPECT_EQ(image->geometry(), QRect(195, 133, 400, 400));
    EXPECT_EQ(image->maximumSize(), QSize(400, 400));
    EXPECT_FALSE(image->AutoSize());
    EXPECT_TRUE(image->Stretch());
    // Not to be confused with Center() below, a separate property that is expected to be false.
    EXPECT_TRUE(image->IsCenteredOnForm());
    EXPECT_TRUE(image->Scale());
    EXPECT_FALSE(image->Center());
    EXPECT_FALSE(image->Transparent());
    EXPECT_EQ(image->First(), Get<TBoardHighlight>("ModeHighlight"));
    EXPECT_EQ(image->Menu(), Get<QMenuBar>("MainMenu1"));
    // The picture keeps its full resolution, 2400 by 2640 pixels, although the panel is only 400
    // by 400.
    EXPECT_EQ(QSize(image->Picture().Width(), image->Picture().Height()), QSize(2400, 2640));
}

TEST_F(BoardTables, HighlightsInTableOrder)
{
    struct TRow {
        const char *Name;
        // In the picture panel's coordinates: InfoPowerHighlight starts at x 370, is 30 wide and
        // so ends exactly at the panel's width of 400.
        QRect Bounds;
        THighlightType Type;
        const char *Panel;
        const char *Title;
    };
    // The order of the rows is under test as well. The two htSettings rows belong to the panels
    // whose controls are checked by ModePanelControls and VoltagePanelControls.
    const TRow rows[] = {
        {"ModeHighlight", {126, 292, 100, 26}, htSettings, "ModePanel", "Protocol/Mode"},
        {"InfoIDEHighlight", {380, 9, 16, 137}, htOptions, "InfoIDEPanel", "IDE Connector"},
        {"InfoPwrRstHighlight", {377, 159, 22, 33}, htOptions, "InfoPwrRstPanel", "Power / Reset"},
        {"InfoLVDSHighlight", {376, 194, 24, 82}, htOptions, "InfoLVDSPanel", "LVDS Floppy Connector"},
        {"InfoCOM2Highlight", {299, 287, 48, 24}, htOptions, "InfoCOM2Panel", "COM2"},
        {"VIOHighlight", {337, 252, 20, 33}, htSettings, "VIOPanel", "I/O Voltage"},
        {"InfoPC104PlusHighlight", {79, 237, 221, 47}, htOptions, "InfoPC104PlusPanel", "PC/104+ Connector"},
        {"InfoPC104Highlight", {52, 6, 282, 47}, htOptions, "InfoPC104Panel", "PC/104 Connector"},
        {"InfoPowerHighlight", {370, 300, 30, 73}, htOptions, "InfoPowerPanel", "Power Connector"},
    };
    QStringList order;
    for (const TRow &row : rows) {
        order.append(row.Name);
        auto *highlight = Get<TBoardHighlight>(row.Name);
        // Stops the whole test, since the next lines dereference the pointer; later rows are then
        // not checked.
        ASSERT_NE(highlight, nullptr);
        EXPECT_EQ(highlight->parentWidget(), Form.BoardImage1) << row.Name;
        EXPECT_EQ(highlight->geometry(), row.Bounds) << row.Name;
        EXPECT_EQ(highlight->HighlightType(), row.Type) << row.Name;
        EXPECT_EQ(highlight->RadioPanel(), Get<TRadioPanel>(row.Panel)) << row.Name;
        EXPECT_EQ(highlight->Title(), row.Title) << row.Name;
        EXPECT_TRUE(highlight->CreatePopup()) << row.Name;
    }
    // Finds what the lookups by name cannot: a highlight that has no row, or one built at another
    // place in the order.
    EXPECT_EQ(NamesOf(ChildrenOfClass(Form.BoardImage1, "TBoardHighlight")), order);
}

TEST_F(BoardTables, OptionPanelsInTableOrder)
{
    struct TRow {
        const char *Name;
        // In the client area's coordinates, where a negative left is valid: InfoPC104Panel runs
        // from -88 over a width of 273 to 185, just left of the picture panel at 195.
        QRect Bounds;
        const char *Line;
    };
    // Not the order of the highlights: InfoPC104Panel comes before InfoPC104PlusPanel here and
    // after it there, so the two tables cannot share one list of names.
    const TRow rows[] = {
        {"ModePanel", {128, 536, 241, 121},
         "These jumpers select the communication mode of COM1 - RS-232, RS-422, or RS-485(two-wire or "
         "four-wire). In RS-485 modes, jumper 485 C terminates the line."},
        {"InfoIDEPanel", {608, 40, 273, 9}, "Connector P3 is the IDE connector."},
        {"InfoPwrRstPanel", {600, 176, 273, 9}, "These are the mini-connectors for the reset and power buttons."},
        {"InfoLVDSPanel", {600, 312, 273, 9}, "Connector J9 is the LVDS floppy connector."},
        {"InfoCOM2Panel", {392, 536, 194, 9}, "Connector P2 is COM2."},
        {"VIOPanel", {600, 448, 273, 97}, "Set the I/O voltage to match the PC/104+ boards installed, if any."},
        {"InfoPC104Panel", {-88, 144, 273, 9}, "This is the PC/104 bus connector."},
        {"InfoPC104PlusPanel", {-88, 384, 273, 9}, "This is the PC/104+ bus connector."},
        {"InfoPowerPanel", {480, 648, 194, 9}, "Connector J8 is the power connector."},
    };
    QStringList order;
    for (const TRow &row : rows) {
        order.append(row.Name);
        auto *panel = Get<TRadioPanel>(row.Name);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parentWidget(), Form.ClientArea()) << row.Name;
        EXPECT_EQ(panel->geometry(), row.Bounds) << row.Name;
        // The panel must hold its text as a single entry. The two literals of the ModePanel row
        // are joined by the compiler and count as one line.
        EXPECT_EQ(panel->Lines(), QStringList{row.Line}) << row.Name;
        EXPECT_TRUE(panel->isHidden()) << row.Name;
        EXPECT_EQ(panel->MemoHeightValue(), 58) << row.Name;
        EXPECT_FALSE(panel->IsRadioEnabled()) << row.Name;
    }
    EXPECT_EQ(NamesOf(ChildrenOfClass(Form.ClientArea(), "TRadioPanel")), order);
}

// One row per control of the two settings panels, in table order. State is
// Closed for a two-pin jumper, the check for the check box.
struct TControlRow {
    const char *Name;
    const char *Class;
    QRect Bounds;
    // Compared for labels and check boxes only; the other rows leave it empty.
    const char *Text;
    // The horizontal part alone, compared for labels; {} is the empty flag set in rows of other
    // classes.
    Qt::Alignment Alignment;
    bool State;
};

// A failed ASSERT returns from this function only, so the calling test still runs its own checks
// afterwards. Combo boxes and the three-pin jumper get name, class and geometry checks here; their
// entries and state are left to the caller.
void ExpectControls(const TMainForm &form, const char *panelName, std::initializer_list<TControlRow> rows)
{
    auto *panel = form.findChild<TRadioPanel *>(panelName);
    ASSERT_NE(panel, nullptr);
    QStringList order;
    for (const TControlRow &row : rows) {
        order.append(row.Name);
        // A control nested inside another child counts as missing, even if its name is right.
        auto *control = panel->findChild<QWidget *>(row.Name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr) << row.Name;
        // Demands the exact class, where the casts below would accept a derived one. EXPECT_STREQ
        // compares the characters; EXPECT_EQ would compare two pointers.
        EXPECT_STREQ(control->metaObject()->className(), row.Class) << row.Name;
        EXPECT_EQ(control->geometry(), row.Bounds) << row.Name;
        if (auto *label = qobject_cast<QLabel *>(control)) {
            EXPECT_EQ(label->text(), row.Text) << row.Name;
            // The mask drops the vertical flags, so a label that is also centred vertically still
            // equals Qt::AlignHCenter.
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, row.Alignment) << row.Name;
        } else if (auto *two = qobject_cast<TTwoJumper *>(control)) {
            EXPECT_EQ(two->Orientation(), otLeft) << row.Name;
            EXPECT_EQ(two->Closed(), row.State) << row.Name;
            EXPECT_EQ(two->BorderStyle(), bsSingle) << row.Name;
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            EXPECT_EQ(check->text(), row.Text) << row.Name;
            EXPECT_EQ(check->isChecked(), row.State) << row.Name;
        }
    }
    // Children without a row are skipped, so this checks the relative order of the listed controls
    // and does not report an additional one.
    QStringList built;
    for (QObject *child : panel->children())
        if (order.contains(child->objectName()))
            built.append(child->objectName());
    EXPECT_EQ(built, order) << panelName;
}

TEST_F(BoardTables, ModePanelControls)
{
    const char *two = "TTwoJumper";
    // Table order is not left to right: RS232JumperB at x 24 comes before RS232JumperA at x 8. The
    // three RS232 jumpers start closed and all other jumpers open, TermJumper included, although
    // TermCheck starts checked.
    ExpectControls(Form, "ModePanel",
                   {
                       {"Label31", "QLabel", {120, 8, 113, 17}, "485", Qt::AlignHCenter, false},
                       {"Label15", "QLabel", {72, 8, 33, 17}, "422", Qt::AlignHCenter, false},
                       {"Label27", "QLabel", {8, 8, 49, 17}, "232", Qt::AlignHCenter, false},
                       {"RS422JumperA", two, {72, 24, 16, 32}, "", {}, false},
                       {"TwoWireJumperA", two, {120, 24, 16, 32}, "", {}, false},
                       {"RS422JumperB", two, {88, 24, 16, 32}, "", {}, false},
                       {"RS232JumperB", two, {24, 24, 16, 32}, "", {}, true},
                       {"RS232JumperA", two, {8, 24, 16, 32}, "", {}, true},
                       {"RS232JumperC", two, {40, 24, 16, 32}, "", {}, true},
                       {"TermJumper", two, {152, 24, 16, 32}, "", {}, false},
                       {"TwoWireJumperB", two, {136, 24, 16, 32}, "", {}, false},
                       {"RS485JumperA", two, {168, 24, 16, 32}, "", {}, false},
                       {"RS485JumperB", two, {184, 24, 16, 32}, "", {}, false},
                       {"RS485JumperC", two, {200, 24, 16, 32}, "", {}, false},
                       {"RS485JumperD", two, {216, 24, 16, 32}, "", {}, false},
                       {"ModeCombo", "QComboBox", {8, 88, 225, 21}, "", {}, false},
                       {"TermCheck", "QCheckBox", {24, 64, 185, 17}, "RS-485 Termination (485 C)", {}, true},
                   });
    EXPECT_TRUE(Form.TermCheck->isHidden());
    // A QComboBox moves to entry 0 by itself when it gets its first entry, so -1 shows that the
    // choice was cleared on purpose.
    EXPECT_EQ(Form.ModeCombo->currentIndex(), -1);
    EXPECT_FALSE(Form.ModeCombo->isEditable());
    const QStringList modes{"RS-232 (factory default)", "RS-422", "RS-485 (Two-Wire)", "RS-485 (Four-Wire)"};
    // Ends the test on a wrong count, so that the loop does not add a failure for each entry that
    // is missing or shifted.
    ASSERT_EQ(Form.ModeCombo->count(), modes.size());
    for (int entry = 0; entry < modes.size(); ++entry)
        EXPECT_EQ(Form.ModeCombo->itemText(entry), modes[entry]);
}

TEST_F(BoardTables, VoltagePanelControls)
{
    ExpectControls(
        Form, "VIOPanel",
        {
            {"VIOJumper", "TThreeJumper", {8, 8, 18, 43}, "", {}, false},
            {"Label1", "QLabel", {32, 8, 33, 17}, "3.3V", Qt::AlignLeft, false},
            {"Label2", "QLabel", {32, 24, 33, 17}, "VI/O", Qt::AlignLeft, false},
            {"Label3", "QLabel", {32, 40, 33, 17}, "5V", Qt::AlignLeft, false},
            {"VIOWarningLabel", "QLabel", {64, 8, 201, 49},
             "It is possible to damage other boards in the stack if an improper VI/O signaling level is used.",
             Qt::AlignHCenter, false},
            {"VIOCombo", "QComboBox", {8, 64, 257, 21}, "", {}, false},
        });
    EXPECT_TRUE(Form.VIOWarningLabel->wordWrap());
    // ExpectControls has no branch for TThreeJumper, so the false in its row is not compared and
    // its state is checked here.
    EXPECT_EQ(Form.VIOJumper->Orientation(), otLeft);
    EXPECT_EQ(Form.VIOJumper->JumperState(), jsOpen);
    EXPECT_TRUE(Form.VIOJumper->AllowOpen());
    EXPECT_EQ(Form.VIOCombo->currentIndex(), -1);
    EXPECT_FALSE(Form.VIOCombo->isEditable());
    // The order gives the index its meaning: 1 is 5V and 2 is 3.3V, the numbers the command line
    // tests expect for those values.
    const QStringList voltages{"No PC/104+ Boards Installed", "PC/104+ Boards Using 5V", "PC/104+ Boards Using 3.3V"};
    ASSERT_EQ(Form.VIOCombo->count(), voltages.size());
    for (int entry = 0; entry < voltages.size(); ++entry)
        EXPECT_EQ(Form.VIOCombo->itemText(entry), voltages[entry]);
}

} // namespace
