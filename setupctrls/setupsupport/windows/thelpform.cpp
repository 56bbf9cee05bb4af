#include "thelpform_p.h"

#include "tanchors_p.h"
#include "tapplication.h"
#include "tboardimage.h"
#include "tformfitter_p.h"
#include "tformgeometry_p.h"
#include "townerminimising_p.h"
#include "treadablecolors_p.h"
#include "treadabletext_p.h"
#include "trtfreader_p.h"
#include "tscreen_p.h"
#include "tstarttourevent_p.h"
#include "twaylandoutputscale_p.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int TextWidth = 305;
constexpr int ButtonWidth = 173;
constexpr int BottomMargin = 8;
constexpr int OwnerMinimisedGrace = 300; // ms for the window manager to iconify the help too
const QColor TextBackground(0xDD, 0xDD, 0xDD);

// The first direct child control of the main window that is a picture panel
// of any kind.
TBoardImage *FirstBoardImage()
{
    QWidget *mainForm = TApplication::Instance()->MainForm();
    if (!mainForm)
        return nullptr;
    const QWidget *clientArea = TFormGeometry::ClientAreaOf(mainForm);
    for (QObject *child : clientArea->children())
        if (auto *boardImage = qobject_cast<TBoardImage *>(child))
            return boardImage;
    return nullptr;
}

} // namespace

THelpForm::THelpForm(QWidget *owner)
    : TSupportForm(owner)
{
    setObjectName("HelpForm");
    setWindowTitle(tr("Instructions for Settings utility"));
    // Above the main window only, as a dialog of it: it leaves the program's
    // other dialogs above it and goes with the main window when that is
    // minimised, which window managers do for a dialog but not for every
    // window that names the main window as its owner.
    setWindowFlags((windowFlags() & ~(Qt::WindowType_Mask | Qt::WindowStaysOnTopHint)) | Qt::Dialog);
    // Most window managers iconify it along with the main window; hiding it
    // as well would make some of them keep the main window iconified. Only
    // a help window still on the screen a moment later, its main window
    // still minimised, is taken off it: on a busy machine the moment can end
    // after the main window came back, and the window manager is then
    // bringing the help window back along with it.
    TOwnerMinimising::Follow(
        this,
        [this] {
            QTimer::singleShot(OwnerMinimisedGrace, this, [this] {
                const QWindow *window = windowHandle();
                const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
                if (owner && owner->isMinimized() && isVisible() && !isMinimized() && window
                    && window->isExposed()) {
                    FHiddenWithOwner = true;
                    hide();
                }
            });
        },
        [this] {
            if (std::exchange(FHiddenWithOwner, false))
                show();
        });
    CreateControls();
    LayOut();
    FFittedSize = size();
    resize(ClientSizeOn(FFittedSize, TScreen::Of(owner)));
}

void THelpForm::CreateControls()
{
    HelpLabel = new QLabel(tr("How to use this program"), this);
    HelpLabel->setObjectName("HelpLabel");
    HelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    HelpLabel->setFont(QFont("Verdana", 12, QFont::Bold));

    HelpRich = new QTextEdit(this);
    HelpRich->setObjectName("HelpRich");
    HelpRich->setGeometry(0, 24, TextWidth, 73);
    HelpRich->setReadOnly(true);
    HelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TReadableText::WithCaret(HelpRich);
    QPalette palette = HelpRich->palette();
    palette.setColor(QPalette::Base, TextBackground);
    HelpRich->setPalette(palette);

    StartButton = CreateButton("StartButton", tr("Start"), QRect(0, 105, ButtonWidth, 25));
    StartButton->setDefault(true);
    SetCancelButton(StartButton);
    setTabOrder(StartButton, HelpRich);
    StartButton->setFocus();
    connect(StartButton, &QPushButton::clicked, this,
            [this] { TApplication::Guard([this] { StartButtonClick(StartButton); }); });
}

void THelpForm::LayOut()
{
    resize(TextWidth, height());
    TAnchors::AlignTop(HelpLabel);
    // A large font (a high dots-per-inch setting) needs a taller heading
    // than the text was laid out under.
    const int headingGrowth = HelpLabel->height() - HelpRich->y();
    if (headingGrowth > 0) {
        HelpRich->move(HelpRich->x(), HelpRich->y() + headingGrowth);
        StartButton->move(StartButton->x(), StartButton->y() + headingGrowth);
    }
    TFormFitter::FitToControls(this);
    resize(width(), height() + BottomMargin);
    TAnchors::Set(HelpRich, akLeft | akTop | akRight | akBottom);
    StartButton->move((width() - StartButton->width()) / 2, StartButton->y());
    TAnchors::Set(StartButton, akBottom);
}

QSize THelpForm::ScaledClientSize(QSize clientSize, QSize screenSize)
{
    const double factor = std::max(1.0, std::min(screenSize.height() / 450.0,
                                                 screenSize.width() / 800.0));
    // nearbyint rounds in the default mode, which sends a tie to the even
    // integer.
    return QSize(int(std::nearbyint(clientSize.width() * factor)),
                 int(std::nearbyint(clientSize.height() * factor)));
}

// The help text should show as much at any scale as on a plain screen of
// the same physical size, so the factor comes from the screen's device
// pixels; the window is kept well inside the work area. Natively on Wayland
// Qt's ratio may be the whole scale above a fractional one, which would
// count more device pixels than the screen has; the compositor's own figure
// is taken there.
QSize THelpForm::ClientSizeOn(QSize clientSize, const QScreen *screen)
{
    if (!screen)
        return clientSize;
    const QSize devicePixels = screen->geometry().size() * TWaylandOutputScale::Of(screen);
    const QSize room = screen->availableGeometry().size() * 9 / 10;
    return ScaledClientSize(clientSize, devicePixels).boundedTo(room).expandedTo(clientSize);
}

void THelpForm::SetHelpText(const QString &rtf)
{
    TRtfReader::Read(rtf, HelpRich->document());
    TReadableColors::Apply(HelpRich->document(), TextBackground);
    // The view's own cursor moved along with the inserted text; the text is
    // read from its beginning.
    HelpRich->moveCursor(QTextCursor::Start);
}

void THelpForm::StartButtonClick(QObject *)
{
    hide();
    if (TBoardImage *boardImage = FirstBoardImage()) {
        TStartTourEvent startTour(0, 0);
        QCoreApplication::sendEvent(boardImage, &startTour);
    }
}

void THelpForm::showEvent(QShowEvent *event)
{
    // Centred over the main window the first time; afterwards the window
    // comes back where the user left it, as long as that is on the monitor
    // of the main window.
    const QScreen *mainScreen = TScreen::Of(TApplication::Instance()->MainForm());
    if (!FPlaced || TScreen::Of(this) != mainScreen) {
        FPlaced = true;
        resize(ClientSizeOn(FFittedSize, mainScreen));
        CenterOverMainForm();
    }
    TSupportForm::showEvent(event);
}

void THelpForm::CenterOverMainForm()
{
    const QWidget *mainForm = TApplication::Instance()->MainForm();
    if (!mainForm)
        return;
    const QSize mainSize = TFormGeometry::OuterSize(mainForm);
    const QSize ownSize = TFormGeometry::OuterSize(this);
    const QPoint mainPos = TFormGeometry::OuterPos(mainForm);
    TFormGeometry::SetOuterPos(this, mainPos + QPoint((mainSize.width() - ownSize.width()) / 2,
                                                      (mainSize.height() - ownSize.height()) / 2));
}
