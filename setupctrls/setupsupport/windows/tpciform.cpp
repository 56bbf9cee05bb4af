#include "tpciform_p.h"

#include "tanchors_p.h"
#include "tformfitter_p.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The outer width every new window has before anything sizes it; the Close
// button is centred on it once and keeps that place.
constexpr int NewWindowOuterWidth = 320;
constexpr int ButtonWidth = 73;

} // namespace

TPCIForm::TPCIForm(QWidget *owner)
    : TSupportForm(owner)
{
    setObjectName("PCIForm");
    PCIMemo = CreateMemo("PCIMemo", QRect(8, 8, 305, 89));
    PCIMemo->setFont(QFont("Tahoma", 10, QFont::Bold));
    CloseButton = CreateButton("CloseButton", tr("Close"),
                               QRect((NewWindowOuterWidth - ButtonWidth) / 2, 105, ButtonWidth, 25));
    SetCancelButton(CloseButton);
    setTabOrder(CloseButton, PCIMemo);
    CloseButton->setFocus();

    TFormFitter::FitToControls(this);
    TAnchors::Set(PCIMemo, akLeft | akTop | akRight | akBottom);
    TAnchors::Set(CloseButton, akBottom);
}
