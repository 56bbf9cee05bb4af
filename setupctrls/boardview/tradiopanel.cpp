/*
 * Sets up a hidden panel filled with its palette's Window colour, which Color() reads and
 * SetColor() replaces.
 */
#include "tradiopanel.h"

TRadioPanel::TRadioPanel(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    resize(194, 100);
    hide();
}

void TRadioPanel::SetFinalAnchors(TAnchorSet value)
{
    // Before the panel is in a popup the value is only stored; afterwards it is also applied at
    // once.
    if (FInPopup)
        TAnchors::Set(this, value);
    FFinalAnchors = value;
}

QColor TRadioPanel::Color() const
{
    return palette().color(QPalette::Window);
}

void TRadioPanel::SetColor(const QColor &value)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, value);
    setPalette(palette);
}

void TRadioPanel::SelectJumper(TTwoJumper *)
{
}
