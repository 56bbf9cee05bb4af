/*
 * Builds the real main window and checks it in the order it comes to life: geometry and photograph
 * straight after construction, then menus and popups, then the work left for the first idle
 * moment. Most tests share a fixture that holds a form. Those that need the circles' menus or
 * popups first call its paint helper, because these depend on the picture panel having been
 * painted. Internal state is read through the `Of` accessors of the private classes. The idle
 * tests create their own form, since they depend on what happens between its construction, the
 * first turn of the event loop and its destruction.
 */
#include "teventually.h"
#include "tapplication.h"
#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tboardimage_p.h"
#include "thelpform_p.h"
#include "trealloop.h"
#include "tsetupsupporter.h"
#include "tboardimage.h"
#include "tjpegimage.h"
#include "tmainform.h"
#include "tpopupform_p.h"
#include "tradiopanel.h"
#include "tsetupsupporter_p.h"
#include "tstarttourevent_p.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResource>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The defaulted equality compares caption and object name together, so comparing two lists checks
// both texts and the order of the entries.
struct TMenuEntry {
    QString Caption;
    QString Name;
    bool operator==(const TMenuEntry &) const = default;
};

// Keeps the menu's own order. A separator would count as an entry too, so an unexpected one makes
// the comparison fail.
QList<TMenuEntry> EntriesOf(const QMenu *menu)
{
    QList<TMenuEntry> entries;
    for (const QAction *action : menu->actions())
        entries.append({action->text(), action->objectName()});
    return entries;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TMenuEntry; without it a failed comparison would not print readable entries.
void PrintTo(const TMenuEntry &entry, std::ostream *out)
{
    *out << entry.Caption.toStdString() << " (" << entry.Name.toStdString() << ")";
}

class MainForm : public testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so menus added or popups pinned in one
    // test do not carry over to the next.
    TMainForm Form;

    // The ASSERT leaves only this helper; the calling test goes on after a failure here. The last
    // step handles events still queued once the panel has set its flag.
    void ShowAndPaint()
    {
        Form.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        EXPECT_EVENTUALLY(TBoardImagePrivate::Of(*Form.BoardImage1).FDesignRecorded);
        QCoreApplication::processEvents();
    }

    // Returns null when no circle has that name, and most callers use the result unchecked, so
    // renaming a circle means changing the names here as well.
    TBoardHighlight *Highlight(const char *name) const
    {
        return Form.findChild<TBoardHighlight *>(name);
    }
};

TEST_F(MainForm, FrameAndPicturePanelAsTheDefinitionSetsThem)
{
    EXPECT_EQ(Form.windowTitle(), "Setup");
    EXPECT_EQ(Form.ClientArea()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(Form.font().pixelSize(), 11);
    TBoardImage *image = Form.BoardImage1;
    EXPECT_EQ(image->geometry(), QRect(195, 133, 400, 400));
    EXPECT_TRUE(image->Stretch());
    EXPECT_FALSE(image->AutoSize());
    EXPECT_EQ(image->maximumSize(), QSize(400, 400));
    EXPECT_EQ(image->First(), Highlight("ModeHighlight"));
    EXPECT_EQ(image->Menu(), Form.MainMenu1);
}

// Restored, the client area below the menu bar has the design size, also
// after the window was maximised; the frame stays resizable, so that the
// window can be maximised again.
TEST_F(MainForm, RestoredClientAreaBelowTheMenuBarHasTheDesignSize)
{
    Form.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    EXPECT_EVENTUALLY_EQ(Form.ClientArea()->size(), QSize(804, 671));
    // QRect::bottom() is the last row inside the rectangle, so one more gives the first row below
    // the menu bar.
    EXPECT_EQ(Form.ClientArea()->y(), Form.MainMenu1->geometry().bottom() + 1);
    EXPECT_GT(Form.MainMenu1->height(), 0);
    EXPECT_NE(Form.minimumSize(), Form.maximumSize());

    Form.showMaximized();
    Form.showNormal();
    EXPECT_EVENTUALLY_EQ(Form.ClientArea()->size(), QSize(804, 671));
}

// Four times the 600 x 660 it is decoded at for the panel at 100 %; baseline,
// so that the scaled decoding streams through it.
TEST_F(MainForm, PhotographIsABaseline420JpegOf2400By2640)
{
    const TJpegImage *photograph = Form.BoardImage1->Picture().Graphic();
    ASSERT_NE(photograph, nullptr);
    EXPECT_EQ(QSize(photograph->Width(), photograph->Height()), QSize(2400, 2640));
    // A quarter of 2400 x 2640 is 600 x 660. An eighth would be 300 x 330, too small to cover the
    // 400 pixel panel.
    EXPECT_EQ(photograph->ImageCovering(Form.BoardImage1->DrawRect().size()).size(), QSize(600, 660));
    EXPECT_FALSE(photograph->IsProgressive());
    EXPECT_EQ(photograph->LumaSampling(), QSize(2, 2));
    EXPECT_EQ(photograph->ChromaSampling(), QSize(1, 1));
    // Height over width: 2640 / 2400 = 1.1.
    EXPECT_DOUBLE_EQ(TBoardImagePrivate::Of(*Form.BoardImage1).FAspectRatio, 1.1);
}

// The compiled-in photograph is decoded on another thread while the window
// is built, and its pages given back once read: it draws as one decoded at
// once from a copy of its bytes, at rest and zoomed in, when its pages come
// back from the program file.
TEST(Photograph, DecodedMeanwhileDrawsAsDecodedAtOnce)
{
    const QString path = QStringLiteral(":/assets/board.jpg");
    const QSize shown(400, 400);
    QResource resource(path);
    // This constructor makes a deep copy, so the second decoding does not depend on the resource's
    // pages staying in memory.
    const QByteArray copy(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    const TJpegImage meanwhile = TJpegImage::LoadFromFile(path, shown);
    const TJpegImage atOnce = TJpegImage::Decode(copy, shown);

    const auto drawn = [shown](const TJpegImage &photo, QRect target) {
        // The canvas starts uninitialised. Both targets must cover all of its 400 x 400 pixels, or
        // the comparison would read undefined ones.
        QImage canvas(shown, QImage::Format_RGB32);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        photo.Draw(painter, target);
        return canvas;
    };
    const QRect atRest(QPoint(0, 0), shown);
    EXPECT_EQ(drawn(meanwhile, atRest), drawn(atOnce, atRest));
    // The photograph at full size, shifted so that the canvas shows its columns 1400 to 1799 and
    // rows 1600 to 1999.
    const QRect zoomed(-1400, -1600, 2400, 2640);
    EXPECT_EQ(drawn(meanwhile, zoomed), drawn(atOnce, zoomed));
}

TEST_F(MainForm, TwoYellowAndSevenBlueCirclesWithTheirPanels)
{
    // Limited to direct children, so a circle moved under another widget would be missing from the
    // count.
    const QList<TBoardHighlight *> highlights =
        Form.BoardImage1->findChildren<TBoardHighlight *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(highlights.size(), 9);
    int yellow = 0;
    for (const TBoardHighlight *highlight : highlights) {
        yellow += highlight->HighlightType() == htSettings;
        ASSERT_NE(highlight->RadioPanel(), nullptr) << highlight->objectName().toStdString();
        EXPECT_FALSE(highlight->RadioPanel()->isVisible());
    }
    EXPECT_EQ(yellow, 2);
    EXPECT_EQ(Highlight("ModeHighlight")->HighlightType(), htSettings);
    EXPECT_EQ(Highlight("VIOHighlight")->HighlightType(), htSettings);
}

TEST_F(MainForm, MenuBarAfterTheFirstPaint)
{
    EXPECT_EQ(Form.MainMenu1->actions().size(), 2); // circles add their menus when painted
    ShowAndPaint();
    QStringList captions;
    for (const QAction *action : Form.MainMenu1->actions())
        captions.append(action->text());
    EXPECT_EQ(captions, QStringList({"&File", "&View", "&Settings", "&Options", "&Help"}));

    const auto *settings = Form.findChild<QMenu *>("Settings1");
    const auto *options = Form.findChild<QMenu *>("Options1");
    ASSERT_TRUE(settings && options);
    EXPECT_EQ(EntriesOf(settings), QList<TMenuEntry>({{"Protocol/Mode", "ProtocolMode1"},
                                                      {"I/O Voltage", "IOVoltage1"}}));
    // The names are the captions without spaces and punctuation, plus a number. "COM2" gives
    // COM21, while "PC/104+ Connector" and "PC/104 Connector" both shorten to PC104Connector and
    // are told apart by 1 and 2.
    EXPECT_EQ(EntriesOf(options), QList<TMenuEntry>({{"IDE Connector", "IDEConnector1"},
                                                     {"Power / Reset", "PowerReset1"},
                                                     {"LVDS Floppy Connector", "LVDSFloppyConnector1"},
                                                     {"COM2", "COM21"},
                                                     {"PC/104+ Connector", "PC104Connector1"},
                                                     {"PC/104 Connector", "PC104Connector2"},
                                                     {"Power Connector", "PowerConnector1"}}));
}

TEST_F(MainForm, InformationPopupShowsOnlyItsDescription)
{
    ShowAndPaint();
    TBoardHighlight *com2 = Highlight("InfoCOM2Highlight");
    // Called directly instead of moving the pointer; the popup is expected to exist as soon as the
    // call returns.
    com2->MouseEnter();
    TPopupForm *popup = TBoardHighlightPrivate::Of(*com2).Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->windowTitle(), "COM2");
    EXPECT_EQ(popup->StatusMemo()->toPlainText(), "Connector P2 is COM2.");
    TRadioPanel *panel = com2->RadioPanel();
    EXPECT_EQ(panel->parentWidget(), popup);
    EXPECT_EQ(panel->height(), 9);
    EXPECT_TRUE(panel->findChildren<QWidget *>().isEmpty());
}

TEST_F(MainForm, PopupLaidOutLeftOfTheScreenIsPlacedAtItsEdge)
{
    ShowAndPaint();
    TBoardHighlight *bus = Highlight("InfoPC104Highlight"); // its panel's design Left is -88
    bus->MouseEnter();
    ASSERT_NE(TBoardHighlightPrivate::Of(*bus).Popup(), nullptr);
    // 195 is the picture panel's design x, so the popup belongs 283 pixels left of the panel. With
    // the panel at 195 that is -88, which is held at 0; with the panel at 500 it is 217 and stays.
    const int designLeft = Form.BoardImage1->x() - (195 - (-88));
    EXPECT_EQ(TBoardHighlightPrivate::Of(*bus).Popup()->pos().x(), std::max(0, designLeft));
}

TEST_F(MainForm, StartTourOpensTheProtocolPopupPinned)
{
    ShowAndPaint();
    TStartTourEvent tour;
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and the popup can be checked at once.
    QCoreApplication::sendEvent(Form.BoardImage1, &tour);
    TBoardHighlight *mode = Highlight("ModeHighlight");
    ASSERT_NE(TBoardHighlightPrivate::Of(*mode).Popup(), nullptr);
    EXPECT_TRUE(TBoardHighlightPrivate::Of(*mode).Popup()->isVisible());
    EXPECT_EQ(TBoardHighlightPrivate::Of(*mode).Popup()->windowTitle(), "Protocol/Mode");
    EXPECT_TRUE(mode->Pinned());
    EXPECT_TRUE(Form.findChild<QAction *>("ProtocolMode1")->isChecked());
}

} // namespace

namespace {

// The form is never shown here; running the event loop is enough. The handler must be gone after
// the first build, otherwise later idle moments would call it again.
TEST(MainFormIdle, FirstIdleMomentBuildsTheSupportersWindowsOnce)
{
    TMainForm form;
    EXPECT_EQ(TSetupSupporterPrivate::Of(*form.SetSup).HelpForm(), nullptr); // nothing is built during creation
    form.Howtousethisprogram1Click(nullptr);       // and a command before then does nothing
    // Has to be an ASSERT, because the help form is dereferenced below.
    ASSERT_TRUE(TRealLoop::RunUntil([&] { return TSetupSupporterPrivate::Of(*form.SetSup).HelpForm() != nullptr; }));
    EXPECT_FALSE(TApplication::Instance()->HasIdleHandler());
    EXPECT_TRUE(TRealLoop::RunUntil([&] { return TSetupSupporterPrivate::Of(*form.SetSup).HelpForm()->isVisible(); }));
    EXPECT_EQ(form.findChild<QLabel *>("HeaderLabel")->text(), "KORVA-9 Settings Program");
}

// The form is destroyed before the event loop turns, so its idle handler is still pending and has
// to be withdrawn during destruction. Running the loop afterwards gives a leftover handler the
// chance to fire.
TEST(MainFormIdle, AWindowClosedBeforeTheIdleMomentLeavesNoDanglingHook)
{
    { TMainForm form; }
    TRealLoop::RunFor(50); // would call into the destroyed supporter
    EXPECT_FALSE(TApplication::Instance()->HasIdleHandler());
}

} // namespace
