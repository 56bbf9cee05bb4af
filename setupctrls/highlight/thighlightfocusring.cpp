#include "thighlightfocusring_p.h"

#include "tfocuscues_p.h"

#include <QPainter>

THighlightFocusRing::THighlightFocusRing(QWidget *circle)
    : QWidget(circle)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(circle->rect());
}

// Black and white dots alternate, so that the ring shows on any part of the
// photograph.
void THighlightFocusRing::paintEvent(QPaintEvent *)
{
    if (!parentWidget()->hasFocus() || !TFocusCues::Visible())
        return;
    QPainter painter(this);
    QPen dots(Qt::black, 2, Qt::CustomDashLine);
    dots.setDashPattern({2, 2});
    painter.setPen(dots);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}
