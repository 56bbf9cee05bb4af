#include "tthreejumper.h"
#include "tthreejumper_p.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace {

// The pair names a jumper starts with are the component's own words, said
// in the user's language; a form's own names come translated with the form.
[[maybe_unused]] const char *const DefaultPairNames[]
    = {QT_TRANSLATE_NOOP("TThreeJumper", "pins 1 and 2"), QT_TRANSLATE_NOOP("TThreeJumper", "pins 2 and 3")};

QString PairName(const QString &name)
{
    // The name itself is the lookup key, so a default name comes out in the user's language, while
    // a name without a translation comes back unchanged.
    return QCoreApplication::translate("TThreeJumper", name.toUtf8().constData());
}

} // namespace

TThreeJumper::TThreeJumper(QWidget *parent)
    : TJumperFrame(parent, QSize(43, 18)), d(std::make_unique<TThreeJumperPrivate>(this))
{
    UpdateAccessibleName();
}

// Defaulted here rather than in the header because the unique_ptr can only delete
// TThreeJumperPrivate where that class is complete.
TThreeJumper::~TThreeJumper() = default;

TThreeJumper::TJumperState TThreeJumper::JumperState() const
{
    return d->FJumperState;
}

bool TThreeJumper::AllowOpen() const
{
    return d->FAllowOpen;
}

const QString &TThreeJumper::LeftPairName() const
{
    return d->FLeftPairName;
}

const QString &TThreeJumper::RightPairName() const
{
    return d->FRightPairName;
}

const QString &TThreeJumper::LeftFor() const
{
    // While an edit is under way the reader sees the text typed so far, not the stored list.
    return d->FLeftForTyped.Editing() ? d->FLeftForTyped.Typed() : d->FLeftFor;
}

const QString &TThreeJumper::RightFor() const
{
    return d->FRightForTyped.Editing() ? d->FRightForTyped.Typed() : d->FRightFor;
}

void TThreeJumper::setLeftFor(const QString &value)
{
    // A value set by code or a loaded form is stored at once. Text typed in the designer goes to
    // FLeftForTyped instead, and stays open until EndEntryEdits.
    if (!TypedInDesigner()) {
        d->FLeftFor = value;
        return;
    }
    BeginEntryEdit();
    d->FLeftForTyped.Type(d->FLeftFor, value);
}

void TThreeJumper::setRightFor(const QString &value)
{
    if (!TypedInDesigner()) {
        d->FRightFor = value;
        return;
    }
    BeginEntryEdit();
    d->FRightForTyped.Type(d->FRightFor, value);
}

QStringList TThreeJumper::EntryEditsUnderWay() const
{
    // These strings match the Q_PROPERTY names in the header and have to change with them.
    QStringList edited;
    if (d->FLeftForTyped.Editing())
        edited.append(QStringLiteral("LeftFor"));
    if (d->FRightForTyped.Editing())
        edited.append(QStringLiteral("RightFor"));
    return edited;
}

void TThreeJumper::EndEntryEdits(bool keep)
{
    // Each side is ended only if it is being edited, so the other side's stored list is left
    // alone. The typed reference receives both keep and the stored list to settle.
    if (d->FLeftForTyped.Editing())
        d->FLeftForTyped.End(keep, d->FLeftFor);
    if (d->FRightForTyped.Editing())
        d->FRightForTyped.End(keep, d->FRightFor);
}

void TThreeJumper::SetJumperState(TJumperState value)
{
    // A refused or unchanged value leaves without a signal, so listeners hear of real changes
    // only.
    if ((value == jsOpen && !d->FAllowOpen) || value == d->FJumperState)
        return;
    // The state changes first because StateText and the signal's argument both read the field. The
    // signal goes last, when the accessible name has been refreshed.
    Change(d->FJumperState, value);
    UpdateAccessibleName();
    emit jumperStateChanged(d->FJumperState);
}

QString TThreeJumper::StateText() const
{
    switch (d->FJumperState) {
    case jsLeft:
        return PairName(d->FLeftPairName);
    case jsRight:
        return PairName(d->FRightPairName);
    case jsOpen:
        break;
    }
    // Reached for jsOpen. The switch has no default, so a compiler can warn when a state is added
    // but not handled.
    return tr("open");
}

void TThreeJumper::SetLeftPairName(const QString &value)
{
    d->FLeftPairName = value;
    UpdateAccessibleName();
}

void TThreeJumper::SetRightPairName(const QString &value)
{
    d->FRightPairName = value;
    UpdateAccessibleName();
}

void TThreeJumper::SetAllowOpen(bool value)
{
    if (value == d->FAllowOpen)
        return;
    // Cleared before the jumper moves, so that whoever receives jumperStateChanged already reads
    // AllowOpen() as false.
    d->FAllowOpen = value;
    if (!d->FAllowOpen && d->FJumperState == jsOpen)
        SetJumperState(jsLeft);
    update();
}

void TThreeJumper::Click()
{
    SetJumperState(d->NextState());
    TJumperFrame::Click();
}

TJumperState TThreeJumperPrivate::NextState() const
{
    switch (FJumperState) {
    case jsOpen:
        return jsLeft;
    case jsLeft:
        return jsRight;
    case jsRight:
        break;
    }
    return FAllowOpen ? jsOpen : jsLeft;
}

// The inverse of NextState; the two must change together. With AllowOpen cleared, jsLeft was
// reached from jsRight, otherwise from jsOpen.
TJumperState TThreeJumper::PreviousState() const
{
    switch (d->FJumperState) {
    case jsOpen:
        return jsRight;
    case jsRight:
        return jsLeft;
    case jsLeft:
        break;
    }
    return d->FAllowOpen ? jsOpen : jsRight;
}

TThreeJumperPrivate::TPinLayout TThreeJumperPrivate::Layout(int width, int height)
{
    const int a = TThreeJumper::RoundHalfEven((width - 2) / 4.5);
    TPinLayout pins;
    pins.Pin1 = a + 1;
    pins.Pin2 = width / 2;
    pins.Y = height / 2;
    pins.Radius = std::min(a / 3, TThreeJumper::RoundHalfEven((height - 2) / 4.0));
    pins.Gap = pins.Pin2 - pins.Pin1 + 2;
    return pins;
}

void TThreeJumper::DrawPicture(QPainter &canvas, int width, int height)
{
    const auto pins = TThreeJumperPrivate::Layout(width, height);
    DrawBody(canvas, width, height);
    d->DrawJumper(canvas, pins, width, height);
    d->DrawPins(canvas, pins, width);
}

// The jumper covers one pair over the full height and is always outlined,
// so that it stands out from the body whatever BorderStyle says.
void TThreeJumperPrivate::DrawJumper(QPainter &canvas, const TPinLayout &pins, int width, int height) const
{
    TThreeJumper::SetPenAndBrush(canvas, Qt::black, TColors::ToQColor(q->JumperColor()));
    const int reach = pins.Gap / 2;
    if (FJumperState == jsLeft)
        TThreeJumper::DrawRectangle(canvas, TThreeJumper::Box(0, 0, pins.Pin2 + reach, height));
    else if (FJumperState == jsRight)
        TThreeJumper::DrawRectangle(canvas, TThreeJumper::Box(pins.Pin2 - reach, 0, width, height));
}

void TThreeJumperPrivate::DrawPins(QPainter &canvas, const TPinLayout &pins, int width) const
{
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(TColors::ToQColor(q->PinColor()));
    const int r = pins.Radius;
    const int y = pins.Y;
    for (const int x : {pins.Pin1, pins.Pin2, width - pins.Pin1})
        TThreeJumper::DrawEllipse(canvas, TThreeJumper::Box(x - r, y - r, x + r, y + r));
}
