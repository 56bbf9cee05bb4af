#include "ttwojumper.h"
#include "ttwojumper_p.h"
#include "tradiopanel.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

TTwoJumper::TTwoJumper(QWidget *parent)
    : TJumperFrame(parent, QSize(34, 18)), d(std::make_unique<TTwoJumperPrivate>(this))
{
    UpdateAccessibleName();
}

TTwoJumper::~TTwoJumper() = default;

bool TTwoJumper::Closed() const
{
    return d->FClosed;
}

const QString &TTwoJumper::ClosedFor() const
{
    return d->FClosedForTyped.Editing() ? d->FClosedForTyped.Typed() : d->FClosedFor;
}

void TTwoJumper::SetClosed(bool value)
{
    // Setting the present state again stops here, so neither the accessibility event nor the
    // signal is sent.
    if (value == d->FClosed)
        return;
    Change(d->FClosed, value);
    UpdateAccessibleName();
    QAccessible::State changed;
    // This marks which state flag changed, not its new value, so it is true when the jumper is
    // removed as well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    emit closedChanged(d->FClosed);
}

void TTwoJumper::setClosedFor(const QString &value)
{
    // Only typing in the designer opens an edit; other callers replace the stored list directly.
    if (!TypedInDesigner()) {
        d->FClosedFor = value;
        return;
    }
    BeginEntryEdit();
    d->FClosedForTyped.Type(d->FClosedFor, value);
}

QStringList TTwoJumper::EntryEditsUnderWay() const
{
    return d->FClosedForTyped.Editing() ? QStringList{QStringLiteral("ClosedFor")} : QStringList();
}

void TTwoJumper::EndEntryEdits(bool keep)
{
    // Ending is skipped when nothing is being typed, which leaves the stored list untouched.
    if (d->FClosedForTyped.Editing())
        d->FClosedForTyped.End(keep, d->FClosedFor);
}

QString TTwoJumper::StateText() const
{
    return d->FClosed ? tr("fitted") : tr("open");
}

// In radio mode the panel closes this jumper and opens the others itself,
// without inverting first, so that it reports a change exactly when the set
// of closed jumpers changes.
void TTwoJumper::Click()
{
    TRadioPanel *panel = ParentRadioPanel();
    // Without a panel, or with radio mode off, the jumper toggles by itself. In radio mode it must
    // not touch its own state here.
    if (panel && panel->IsRadioEnabled())
        panel->SelectJumper(this);
    else
        SetClosed(!d->FClosed);
    TJumperFrame::Click();
}

void TTwoJumper::DrawPicture(QPainter &canvas, int width, int height)
{
    if (d->FClosed)
        d->DrawJumper(canvas, width, height);
    else
        DrawBody(canvas, width, height);
    d->DrawPins(canvas, width, height);
}

// A fitted jumper hides the whole header.
void TTwoJumperPrivate::DrawJumper(QPainter &canvas, int width, int height) const
{
    const QColor fill = TColors::ToQColor(q->JumperColor());
    const QColor outline = q->BorderStyle() == bsSingle ? QColor(Qt::black) : fill;
    TTwoJumper::SetPenAndBrush(canvas, outline, fill);
    TTwoJumper::DrawRectangle(canvas, TTwoJumper::Box(0, 0, width, height));
}

void TTwoJumperPrivate::DrawPins(QPainter &canvas, int width, int height) const
{
    const int a = TTwoJumper::RoundHalfEven(width / 3.5);
    const int pin1 = a + 1;
    const int pin2 = width - pin1;
    const int y = height / 2;
    const int r = std::min(a / 3, TTwoJumper::RoundHalfEven(height / 4.0));
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(TColors::ToQColor(q->PinColor()));
    TTwoJumper::DrawEllipse(canvas, TTwoJumper::Box(pin1 - r, y - r, pin1 + r, y + r));
    TTwoJumper::DrawEllipse(canvas, TTwoJumper::Box(pin2 - r, y - r, pin2 + r, y + r));
}
