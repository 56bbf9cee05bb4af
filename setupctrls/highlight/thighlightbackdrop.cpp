/*
 * Composes what lies under a highlight from the bottom up: background colour, the panel's
 * photograph, then the overlapping lower highlights. The painter is shifted by the highlight's
 * position, so every layer is drawn in the parent's coordinates: for a circle at (120, 80), that
 * point of the parent lands on the image's (0, 0). Lower highlights contribute the look they have
 * at that moment, so the result does not follow their later changes.
 */
#include "thighlightbackdrop_p.h"

#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tboardimage.h"
#include "tdesignmode.h"

#include <QPainter>
#include <typeinfo>

QImage THighlightBackdrop::Render(const TBoardHighlight *highlight)
{
    const qreal devicePixelRatio = highlight->devicePixelRatioF();
    // Sized in device pixels: 65 by 65 at a ratio of 1.5 is 97.5, rounded to 98 by 98. An empty
    // highlight gives a null image, returned before a painter is opened on it.
    QImage image(highlight->size() * devicePixelRatio, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(devicePixelRatio);
    const QWidget *parent = highlight->parentWidget();
    image.fill(BackgroundUnder(parent, highlight));
    if (!parent)
        return image;
    QPainter painter(&image);
    painter.translate(-highlight->pos());
    if (typeid(*parent) == typeid(TBoardImage)) {
        const auto *panel = static_cast<const TBoardImage *>(parent);
        if (TDesignMode::IsDesigning(panel))
            painter.drawImage(QPoint(0, 0), DesignedPanel(panel, devicePixelRatio));
        else
            panel->DrawPicture(painter);
    }
    DrawLowerHighlights(painter, highlight);
    return image;
}

// The designed panel whole, picture and dashed frame: a dash pattern drawn
// only in part would start its dashes elsewhere.
QImage THighlightBackdrop::DesignedPanel(const TBoardImage *panel, qreal devicePixelRatio)
{
    QImage whole(panel->size() * devicePixelRatio, QImage::Format_RGB32);
    whole.setDevicePixelRatio(devicePixelRatio);
    whole.fill(BackgroundUnder(panel, panel));
    QPainter painter(&whole);
    panel->DrawPicture(painter);
    panel->DrawDesignFrame(painter);
    return whole;
}

// Where a widget does not fill its background, what shows is the background
// of the nearest ancestor that does (or of the window).
QColor THighlightBackdrop::BackgroundUnder(const QWidget *parent, const QWidget *control)
{
    for (const QWidget *w = parent; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return control->palette().color(QPalette::Window);
}

void THighlightBackdrop::DrawLowerHighlights(QPainter &painter, const TBoardHighlight *highlight)
{
    for (const QObject *child : highlight->parentWidget()->children()) {
        // Qt keeps child widgets in stacking order, lowest first, so the walk can stop at the
        // highlight itself.
        if (child == highlight)
            return; // the rest lies above it
        if (!child || typeid(*child) != typeid(TBoardHighlight))
            continue;
        const auto *lower = static_cast<const TBoardHighlight *>(child);
        // isVisibleTo() also counts circles in a window not yet shown, which isVisible() would
        // leave out.
        if (lower->isVisibleTo(highlight->parentWidget()) && !TBoardHighlightPrivate::Of(*lower).CurrentLook().isNull()
            && lower->geometry().intersects(highlight->geometry()))
            painter.drawImage(lower->pos(), TBoardHighlightPrivate::Of(*lower).CurrentLook());
    }
}
