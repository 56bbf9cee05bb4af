/*
 * Compares picture panels, highlights, radio panels and the setup supporter when they count as
 * designed with what the same classes do unmarked. Most tests build a TDesignForm, change it
 * through setters or Qt properties, and then show it or grab its pixels; several repeat the steps
 * on an unmarked form. Tests of references depend on whether TFormLoading::Finish has run, since a
 * panel set before it raises no question to twins while one set after it does. TScopedAnswerer and
 * TWarnings catch boxes and warnings, so the tests can count them.
 */
#include "teventually.h"
#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tboardimage.h"
#include "tboardimage_p.h"
#include "tdesignmode.h"
#include "testpictures.h"
#include "tformloading.h"
#include "tradiopanel.h"
#include "tscopedanswerer.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"
#include "twarnings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

// What a component does differently while a form designer holds it, each
// next to what the same component does at run time.
namespace {

// A form as the designer holds it: a window with a menu bar and a picture
// panel with a grey 600 x 660 photograph, designed or not.
class TDesignForm {
public:
    explicit TDesignForm(bool designing)
    {
        Window.setObjectName("Form");
        Window.menuBar()->setObjectName("MainMenu1");
        Window.menuBar()->addMenu("&Help");
        Client = new QWidget(&Window);
        Window.setCentralWidget(Client);
        Image = new TBoardImage(Client);
        Image->setObjectName("BoardImage1");
        if (designing)
            TDesignMode::Mark(Image);
        // The mark is already set here, so geometry, picture, stretch and menu all reach a panel
        // that knows it is designed.
        Image->setGeometry(20, 30, 400, 400);
        // AutoSize goes off before the picture arrives; otherwise the panel would take the
        // picture's 600 x 660 and lose the 400 x 400 that the tests count on.
        Image->SetAutoSize(false);
        Image->SetPicture(SolidPicture(600, 660));
        Image->SetStretch(true);
        Image->SetMenu(Window.menuBar());
        Window.resize(900, 700);
    }

    // The highlight is a child of Image, so in a designed form it counts as designed through its
    // parent and needs no mark of its own.
    TBoardHighlight *AddHighlight(const char *name, const QString &title, QRect place)
    {
        auto *highlight = new TBoardHighlight(Image);
        highlight->setObjectName(name);
        highlight->SetTitle(title);
        highlight->setGeometry(place);
        return highlight;
    }

    // The panel is a child of Client, not of the marked Image, so that mark does not reach it from
    // above. A test that needs a designed panel marks it itself.
    TRadioPanel *AddPanel(const char *name)
    {
        auto *panel = new TRadioPanel(Client);
        panel->setObjectName(name);
        return panel;
    }

    // Returns nothing because ASSERT_TRUE can only stand in a void function; a failure there
    // leaves this method, not the calling test. The flag is awaited on unmarked forms too, and the
    // last processEvents delivers what the first paint has queued.
    void ShowAndPaint()
    {
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        EXPECT_EVENTUALLY(TBoardImagePrivate::Of(*Image).FDesignRecorded);
        QCoreApplication::processEvents();
    }

    // Window owns Client, and through it Image and whatever the Add methods create, so the raw
    // pointers must not be deleted or used after the form is gone.
    QMainWindow Window;
    QWidget *Client = nullptr;
    TBoardImage *Image = nullptr;
};

// grab() renders the widget afresh, so reading a pixel also makes it paint. The highlight test
// relies on this to see a changed type without a separate repaint.
QRgb PixelOf(QWidget *widget, QPoint at)
{
    return widget->grab().toImage().pixel(at);
}

TEST(DesignMode, MarkReachesWhatTheMarkedComponentCreates)
{
    QWidget designed;
    QWidget plain;
    // The mark comes before the child and grandchild exist: designing must hold for descendants
    // created later, two levels down, and for a plain QObject as well as for widgets.
    TDesignMode::Mark(&designed);
    auto *child = new QWidget(&designed);
    auto *grandChild = new QObject(child);
    EXPECT_TRUE(TDesignMode::IsDesigning(&designed));
    EXPECT_TRUE(TDesignMode::IsDesigning(grandChild));
    EXPECT_FALSE(TDesignMode::IsDesigning(&plain));
    EXPECT_FALSE(TDesignMode::IsDesigning(new QWidget(&plain)));
}

TEST(DesignMode, DesignedPictureKeepsItsPlaceAndTheHeightOfTheAspectRatio)
{
    TDesignForm designed(true);
    designed.ShowAndPaint();
    // The picture's ratio is 660 / 600 = 1.1. The width stays at 400 and only the height follows,
    // possibly after the first paint, so the check waits for it.
    EXPECT_EVENTUALLY_EQ(designed.Image->height(), 440); // 400 × 1.1
    EXPECT_EQ(designed.Image->pos(), QPoint(20, 30));

    TDesignForm running(false);
    running.ShowAndPaint();
    EXPECT_EQ(running.Image->size(), QSize(400, 400));
    // Only the fact of a move is checked, because the place an unmarked panel ends up at depends
    // on the space around it.
    EXPECT_NE(running.Image->pos(), QPoint(20, 30));
}

TEST(DesignMode, ScaleRoundsHalvesToTheEvenHeightAndCanBeSwitchedOff)
{
    TDesignForm designed(true);
    // The width of 5 is chosen to give an exact half: 7.5 lies between 7 and 8, and 8 is the even
    // one.
    designed.Image->setGeometry(20, 30, 5, 5);
    designed.Image->SetPicture(SolidPicture(2, 3)); // 5 × 1.5 = 7.5
    designed.ShowAndPaint();
    EXPECT_EVENTUALLY_EQ(designed.Image->height(), 8);

    designed.Image->SetScale(false);
    // With scaling still on, a width of 200 would ask for a height of 200 × 1.5 = 300, so keeping
    // 100 shows that the switch works. repaint() paints before it returns, so no waiting is
    // needed.
    designed.Image->resize(200, 100);
    designed.Image->repaint();
    EXPECT_EQ(designed.Image->size(), QSize(200, 100));
}

TEST(DesignMode, DesignedPictureShowsADashedFrameOverThePhotograph)
{
    TDesignForm designed(true);
    // Without this the designed panel would grow to 400 x 440. Both panels need the same width,
    // because the loop below reads the plain image at each x of the framed one.
    designed.Image->SetScale(false);
    designed.ShowAndPaint();
    TDesignForm running(false);
    running.Image->setCenterOnForm(false);
    running.ShowAndPaint();

    const QImage framed = designed.Image->grab().toImage();
    const QImage plain = running.Image->grab().toImage();
    int dark = 0, grey = 0;
    for (int x = 0; x < framed.width(); ++x) {
        // Whatever is not darker than 40 counts as a gap, so the two counters add up to the width
        // of the image.
        const int edge = qGray(framed.pixel(x, 0));
        (edge < 40 ? dark : grey) += 1;
        EXPECT_GT(qGray(plain.pixel(x, 0)), 100) << "at " << x;
    }
    // Dashes and gaps alternate along the top edge.
    EXPECT_GT(dark, framed.width() / 4);
    // At a width of 400 the limits are more than 100 dark and more than 50 lighter pixels. A
    // missing frame fails the first and a solid line fails the second.
    EXPECT_GT(grey, framed.width() / 8);
    EXPECT_GT(qGray(framed.pixel(200, 200)), 100); // the photograph inside
}

TEST(DesignMode, AutoSizeKeepsTheSizeOfADesignedPanelWithoutPicture)
{
    struct TCase {
        bool Designing;
        QSize Expected;
    };
    for (const TCase &c : {TCase{true, QSize(150, 120)}, TCase{false, QSize(0, 0)}}) {
        QWidget parent;
        TBoardImage image(&parent);
        if (c.Designing)
            TDesignMode::Mark(&image);
        // AutoSize is off while the size is given, so 150 x 120 stands until the switch to true.
        // With no picture to measure, an unmarked panel then shrinks to nothing while a designed
        // one keeps its size.
        image.SetAutoSize(false);
        image.resize(150, 120);
        image.SetAutoSize(true);
        EXPECT_EQ(image.size(), c.Expected) << "designing " << c.Designing;
    }
}

// A form designer registers a form's resources only after building its
// widgets: the designed panel tries the path again at its next paint.
TEST(DesignMode, DesignedPictureLoadsAPathThatHeldNothingYetAtTheNextPaint)
{
    for (const bool designing : {true, false}) {
        TDesignForm form(designing);
        // Empties the panel first, so that HasGraphic() below can become true only through the
        // path.
        form.Image->SetPicture(TPicture());
        form.ShowAndPaint();
        const QString path = QDir::temp().filePath("designmode-late-picture.jpg");
        // The path must hold nothing when it is set; a file left by an earlier run would load at
        // once and hide the difference between the two modes.
        QFile::remove(path);
        form.Image->setPicture(path);
        QImage pixels(30, 20, QImage::Format_RGB32);
        pixels.fill(Qt::darkGreen);
        ASSERT_TRUE(pixels.save(path, "JPEG"));
        // The file exists only from the line above on. A designed panel finds it during this
        // paint, while an unmarked one made its single attempt in setPicture and stays empty.
        form.Image->repaint();
        EXPECT_EQ(form.Image->Picture().HasGraphic(), designing) << "designing " << designing;
        QFile::remove(path);
    }
}

TEST(DesignMode, DesignedHighlightRebuildsItsLooksAtEveryPaintAndMakesNoMenuEntry)
{
    TDesignForm designed(true);
    TBoardHighlight *circle = designed.AddHighlight("Circle", "COM2", QRect(100, 100, 65, 65));
    designed.ShowAndPaint();
    // (32, 32) is the middle pixel of the 65 x 65 circle, as 32 pixels lie on either side of it.
    const QRgb yellowCentre = PixelOf(circle, QPoint(32, 32));
    circle->SetHighlightType(htOptions);
    const QRgb blueCentre = PixelOf(circle, QPoint(32, 32));
    EXPECT_GT(qBlue(blueCentre), qBlue(yellowCentre));
    circle->resize(100, 40);
    // The look is made while painting, so the grab has to come between the resize and the check of
    // the new size.
    circle->grab();
    EXPECT_EQ(TBoardHighlightPrivate::Of(*circle).CurrentLook().size(), QSize(100, 40));
    EXPECT_EQ(designed.Window.menuBar()->actions().size(), 1); // only "&Help"
    EXPECT_EQ(circle->BoardMenu(), nullptr);

    TDesignForm running(false);
    TBoardHighlight *runCircle = running.AddHighlight("Circle", "COM2", QRect(100, 100, 65, 65));
    running.ShowAndPaint();
    const QRgb runYellow = PixelOf(runCircle, QPoint(32, 32));
    runCircle->SetHighlightType(htOptions);
    // At run time the look made earlier is kept: a new type alone leaves the pixel exactly as it
    // was.
    EXPECT_EQ(PixelOf(runCircle, QPoint(32, 32)), runYellow);
    // "&View" first (the form has no File menu), "&Settings" before "&Help".
    EXPECT_EQ(running.Window.menuBar()->actions().size(), 3);
}

TEST(DesignMode, DesignedHighlightOpensNoPopupAndLeavesItsPanelOnTheForm)
{
    TDesignForm designed(true);
    TRadioPanel *panel = designed.AddPanel("InfoCOM2Panel");
    TBoardHighlight *circle = designed.AddHighlight("InfoCOM2Highlight", "COM2", QRect(100, 100, 48, 24));
    circle->SetRadioPanel(panel);
    designed.ShowAndPaint();
    // The handlers are called directly, so the test does not depend on where the real mouse
    // pointer is.
    circle->MouseEnter();
    circle->Click();
    EXPECT_EQ(TBoardHighlightPrivate::Of(*circle).Popup(), nullptr);
    EXPECT_FALSE(circle->Hovered());
    EXPECT_EQ(panel->parentWidget(), designed.Client);

    TDesignForm running(false);
    TBoardHighlight *runCircle = running.AddHighlight("InfoCOM2Highlight", "COM2", QRect(100, 100, 48, 24));
    running.ShowAndPaint();
    runCircle->MouseEnter();
    // This highlight was given no radio panel and still opens a popup, so the null popup above
    // comes from designing and not from the way the highlight was set up.
    EXPECT_NE(TBoardHighlightPrivate::Of(*runCircle).Popup(), nullptr);
}

// A circle is drawn over what lies under it: outside its ring a designed
// circle shows the same pixels as the form without it, a lower circle's
// ring and the panel's dashed frame included.
TEST(DesignMode, DesignedCircleLeavesWhatLiesUnderItWhole)
{
    struct TCase {
        const char *What;
        QRect Upper;
    };
    // The lower circle covers x 100 to 164. The first upper circle starts at x 150 and overlaps it
    // by 15 columns; the second covers x 0 to 39 and touches only the panel's left edge.
    const TCase cases[] = {
        {"a lower circle's ring", QRect(150, 100, 65, 65)},
        {"the dashed frame at the panel's edge", QRect(0, 150, 40, 40)},
    };
    for (const TCase &c : cases) {
        TDesignForm without(true);
        without.AddHighlight("Lower", "Lower", QRect(100, 100, 65, 65));
        without.ShowAndPaint();
        const QImage expected = without.Image->grab().toImage();

        TDesignForm with(true);
        with.AddHighlight("Lower", "Lower", QRect(100, 100, 65, 65));
        with.AddHighlight("Upper", "Upper", c.Upper);
        with.ShowAndPaint();
        const QImage actual = with.Image->grab().toImage();

        // QRectF gives the true middle, 150 + 32.5 = 182.5 in the first case, where
        // QRect::center() would give the whole number 182.
        const QPointF centre = QRectF(c.Upper).center();
        // The half axes are widened by 2 pixels to leave the ring's soft edge out: 65 / 2 + 2 =
        // 34.5. Pixel (150, 132) gives (32 / 34.5)² = 0.86 and is skipped, while corner (150, 100)
        // gives 1.72 and is compared.
        const double rx = c.Upper.width() / 2.0 + 2, ry = c.Upper.height() / 2.0 + 2;
        int compared = 0;
        for (int y = c.Upper.top(); y <= c.Upper.bottom(); ++y)
            for (int x = c.Upper.left(); x <= c.Upper.right(); ++x) {
                const double dx = (x + 0.5 - centre.x()) / rx, dy = (y + 0.5 - centre.y()) / ry;
                if (dx * dx + dy * dy <= 1)
                    continue;
                ++compared;
                ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << c.What << " at " << x << "," << y;
            }
        // Guards against a pass in which the ellipse test skipped nearly everything and hardly a
        // pixel was compared.
        EXPECT_GT(compared, 100) << c.What;
    }
}

// A designed form with three highlights: Owner and Twin share one title, Stranger has another.
// Form must stay the first member, because the initialisers of the others call it. Finish is not
// called here, so each test decides whether the form counts as loaded.
class DesignedRadioPanel : public testing::Test {
protected:
    TDesignForm Form{true};
    TRadioPanel *Panel = Form.AddPanel("ModePanel");
    TRadioPanel *Other = Form.AddPanel("OtherPanel");
    TBoardHighlight *Owner = Form.AddHighlight("ModeHighlight", "Protocol/Mode", QRect(0, 0, 20, 20));
    TBoardHighlight *Stranger = Form.AddHighlight("VIOHighlight", "I/O Voltage", QRect(30, 0, 20, 20));
    TBoardHighlight *Twin = Form.AddHighlight("ModeTwin", "Protocol/Mode", QRect(60, 0, 20, 20));

    // This happens before the form is loaded, so Twin is neither asked nor linked and starts every
    // test without a panel.
    void SetUp() override { Owner->SetRadioPanel(Panel); }
};

TEST_F(DesignedRadioPanel, APanelOfAnotherHighlightIsRefusedWithAnErrorBox)
{
    // The answerer must exist before the call that opens the box. No Finish is needed: a refusal
    // is shown while the form still loads, unlike the question about twins.
    TScopedAnswerer answerer(IDOK);
    Stranger->SetRadioPanel(Panel);
    EXPECT_EQ(Stranger->RadioPanel(), nullptr);
    ASSERT_EQ(answerer.Requests().size(), 1);
    EXPECT_EQ(answerer.Requests()[0].Text,
              "ModePanel has already been assigned to ModeHighlight (title \"Protocol/Mode\", Setting). Circles share a "
              "panel only when they have one title and type; VIOHighlight has the title \"I/O Voltage\", Setting.");
    // The low four bits of the flags hold the set of buttons; masking them leaves the icon and
    // other bits out of the comparison.
    EXPECT_EQ(answerer.Requests()[0].Flags & 0xF, unsigned(MB_OK));
}

TEST_F(DesignedRadioPanel, AtRunTimeTheRefusalIsSilent)
{
    TDesignForm running(false);
    TRadioPanel *panel = running.AddPanel("ModePanel");
    running.AddHighlight("ModeHighlight", "Protocol/Mode", QRect(0, 0, 20, 20))->SetRadioPanel(panel);
    TBoardHighlight *stranger = running.AddHighlight("VIOHighlight", "I/O Voltage", QRect(30, 0, 20, 20));
    stranger->SetRadioPanel(panel); // any box would fail the test
    EXPECT_EQ(stranger->RadioPanel(), nullptr);
}

TEST_F(DesignedRadioPanel, AfterLoadingTwinsAreAskedToFollowAndYesLinksThem)
{
    TFormLoading::Finish(&Form.Window);
    // The order matters. Owner starts with Panel, so Other is a change and answering no leaves
    // Twin empty; going back to Panel is a change again, and answering yes links Twin.
    for (int answer : {IDNO, IDYES}) {
        TScopedAnswerer answerer(answer);
        Owner->SetRadioPanel(answer == IDNO ? Other : Panel);
        ASSERT_EQ(answerer.Requests().size(), 1);
        EXPECT_EQ(answerer.Requests()[0].Text,
                  "ModeHighlight's RadioPanel property changed. Synchronize linked component ModeTwin?");
        EXPECT_EQ(answerer.Requests()[0].Flags & 0xF, unsigned(MB_YESNO));
        EXPECT_EQ(Twin->RadioPanel(), answer == IDYES ? Panel : nullptr);
    }
}

// A form designer writes RadioPanel at every keystroke. While the name is
// typed nothing is looked up, asked or changed; the finished edit is checked
// once, and a refused name reads back as the name before the edit.
TEST_F(DesignedRadioPanel, ATypedNameIsCheckedWhenTheEditIsFinished)
{
    // "X" is a beginning of "X2" and belongs to another highlight, so a lookup at each keystroke
    // would bring up the refusal box halfway through typing "X2".
    TRadioPanel *x = Form.AddPanel("X");
    Form.AddPanel("X2");
    Form.AddHighlight("XHighlight", "X", QRect(90, 0, 20, 20))->SetRadioPanel(x);
    TFormLoading::Finish(&Form.Window);
    // Boxes: shown once the edit is finished; Panel: what the highlight then
    // has, "" for none.
    const struct {
        // The rows build on one another: the second leaves Stranger with X2, which is the name
        // "Nowhere" falls back to in the third.
        TBoardHighlight *Typist;
        const char *Typed;
        int Boxes;
        const char *Panel;
    } cases[] = {
        {Stranger, "ModePanel", 1, ""},       // another highlight's: refused with its box
        {Stranger, "X2", 0, "X2"},            // passes X, which another highlight has
        {Stranger, "Nowhere", 0, "X2"},       // no such panel: refused, the name goes back
        {Stranger, "", 0, ""},                // an empty name takes the panel away
        {Owner, "OtherPanel", 1, "OtherPanel"}, // the twin is asked to follow
    };
    for (const auto &c : cases) {
        const QString before = c.Typist->RadioPanelName();
        TRadioPanel *panelBefore = c.Typist->RadioPanel();
        TScopedAnswerer answerer(IDNO);
        const QString typed = c.Typed;
        for (int length = 1; length <= typed.size(); ++length) {
            c.Typist->setProperty("RadioPanel", typed.left(length));
            // The property reads back the unfinished text, while RadioPanel() still gives the
            // panel from before the edit.
            EXPECT_EQ(c.Typist->property("RadioPanel").toString(), typed.left(length)) << c.Typed;
            EXPECT_EQ(c.Typist->RadioPanel(), panelBefore) << c.Typed;
        }
        // The loop above writes nothing for an empty name, so clearing is written here as a single
        // edit.
        if (typed.isEmpty())
            c.Typist->setProperty("RadioPanel", QString());
        EXPECT_TRUE(answerer.Requests().isEmpty()) << c.Typed;
        const bool kept = c.Typist->FinishRadioPanelEdit();
        EXPECT_EQ(answerer.Requests().size(), c.Boxes) << c.Typed;
        const QString expected = QString::fromLatin1(c.Panel);
        // The result tells whether the typed name was accepted: "X2" gives true, "Nowhere" gives
        // false.
        EXPECT_EQ(kept, expected == typed) << c.Typed;
        EXPECT_EQ(c.Typist->RadioPanelName(), expected) << c.Typed;
        EXPECT_EQ(c.Typist->RadioPanel() ? c.Typist->RadioPanel()->objectName() : QString(), expected) << c.Typed;
        EXPECT_TRUE(kept || c.Typist->RadioPanelName() == before) << c.Typed;
    }
}

TEST_F(DesignedRadioPanel, WhileTheFormLoadsNothingIsAsked)
{
    Owner->SetRadioPanel(Other); // not loaded yet: any box would fail the test
    EXPECT_EQ(Owner->RadioPanel(), Other);
    // Twin is not linked silently either; loading leaves it as the form describes it.
    EXPECT_EQ(Twin->RadioPanel(), nullptr);
}

// First, Menu and List typed in a form designer: while a name is typed
// nothing is looked up, warned of or changed; the finished name stays when
// it names a component of the kind, else the name before the edit is back.
TEST(DesignedReferences, TypedNamesAreCheckedWhenTheEditIsFinished)
{
    TDesignForm form(true);
    form.AddHighlight("X", "X", QRect(0, 0, 20, 20));
    form.AddHighlight("X2", "X2", QRect(30, 0, 20, 20));
    TRadioPanel *panel = form.AddPanel("ModePanel");
    // The panel is not below the marked picture panel, so it needs its own mark for its List to be
    // treated as typed in a designer.
    TDesignMode::Mark(panel);
    (new QComboBox(panel))->setObjectName("ModeCombo");
    form.Image->setProperty("First", "X");
    panel->setProperty("List", "ModeCombo");
    TFormLoading::Finish(&form.Window);
    const struct {
        // The rows share one form and run in order. "ModeComboBox" passes the existing "ModeCombo"
        // while it is typed, then names nothing when finished and is refused.
        QObject *Typist;
        const char *Property;
        const char *Typed;
        const char *Kept;
    } cases[] = {
        {form.Image, "First", "X2", "X2"},       // passes X, a highlight too
        {form.Image, "First", "Nowhere", "X2"},  // no such highlight: refused
        {form.Image, "First", "ModePanel", "X2"}, // a panel, not a circle: refused
        {form.Image, "First", "", ""},           // an empty name clears it
        {form.Image, "Menu", "ModePanel", "MainMenu1"}, // no menu bar
        {panel, "List", "ModeComboBox", "ModeCombo"},
        {panel, "List", "", ""},
    };
    for (const auto &c : cases) {
        TWarnings warnings;
        // The list is static, so lines from an earlier row could otherwise be counted against this
        // one.
        TWarnings::Lines().clear();
        const QString typed = c.Typed;
        // For an empty name the loop starts at 0 and writes left(0) once; otherwise it starts with
        // the first letter.
        for (int length = typed.isEmpty() ? 0 : 1; length <= typed.size(); ++length) {
            c.Typist->setProperty(c.Property, typed.left(length));
            EXPECT_EQ(c.Typist->property(c.Property).toString(), typed.left(length)) << c.Typed;
        }
        EXPECT_TRUE(TWarnings::Lines().isEmpty()) << c.Typed << ": " << TWarnings::Lines().join('\n').toStdString();
        QStringList refused;
        // Called by name because the typist is either a picture panel or a radio panel. The answer
        // lists the properties whose typed name was refused, so "Nowhere" gives just "First".
        QMetaObject::invokeMethod(c.Typist, "FinishReferenceEdits", Q_RETURN_ARG(QStringList, refused));
        EXPECT_EQ(refused, QString(c.Kept) == typed ? QStringList() : QStringList{c.Property}) << c.Typed;
        EXPECT_EQ(c.Typist->property(c.Property).toString(), QString(c.Kept)) << c.Typed;
    }
    EXPECT_EQ(form.Image->First(), nullptr);
    EXPECT_EQ(form.Image->Menu(), form.Window.menuBar());
}

TEST(DesignMode, DesignedSupporterBuildsNothing)
{
    QMainWindow window;
    TDesignMode::Mark(&window);
    auto *supporter = new TSetupSupporter(&window);
    // The supporter counts as designed through its parent window. Even an explicit call must
    // create neither form and put no header label into the window.
    supporter->BuildWindows();
    EXPECT_EQ(TSetupSupporterPrivate::Of(*supporter).HelpForm(), nullptr);
    EXPECT_EQ(TSetupSupporterPrivate::Of(*supporter).TechForm(), nullptr);
    EXPECT_EQ(window.findChild<QLabel *>("HeaderLabel"), nullptr);
}

} // namespace
