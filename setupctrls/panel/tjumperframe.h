#pragma once

#include "setupctrls_export.h"
#include "tcolor.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

class QPainter;
class TJumperFramePrivate;
class TRadioPanel;

// What the two-pin and three-pin jumper drawings share: the colours, the
// orientation, the click and the drawing frame. A paint draws the upright
// picture into an off-screen image, turns it into a second one and copies
// that to the screen in one block, so a half-drawn jumper is never seen. Both
// images live as long as the control and are only reallocated when the size
// changes.
//
// A jumper takes focus with Tab; Space then acts as a click, as on a check
// box (Return belongs to the window and must never change a setting), and a
// dotted ring shows where the keys go. Its accessible name is its caption
// (the object name until one is set) with the state it shows, and follows
// every change of either.
//
// Forms set the published properties through the Qt-style setters (set
// followed by the property's name), which is what uic generates.
class SETUPCTRLS_EXPORT TJumperFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TOrientationType Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(QColor BaseColor READ BaseQColor WRITE setBaseColor)
    Q_PROPERTY(QColor JumperColor READ JumperQColor WRITE setJumperColor)
    Q_PROPERTY(QColor PinColor READ PinQColor WRITE setPinColor)
    Q_PROPERTY(bool PinOneMark READ PinOneMark WRITE setPinOneMark)
    Q_PROPERTY(bool ShowCaption READ ShowCaption WRITE setShowCaption)
public:
    // The way a jumper header lies on screen. Jumpers always draw upright
    // (pins side by side, pin 1 on the left) and turn the finished picture.
    enum TOrientationType : std::uint8_t { otUp, otDown, otLeft, otRight };
    Q_ENUM(TOrientationType)
    // bsSingle outlines a jumper's body in black; bsNone outlines it in its
    // fill.
    enum TBorderStyle : std::uint8_t { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    TOrientationType Orientation() const;
    void SetOrientation(TOrientationType value);
    TColor BaseColor() const;
    void SetBaseColor(TColor value);
    TColor JumperColor() const;
    void SetJumperColor(TColor value);
    TColor PinColor() const;
    void SetPinColor(TColor value);
    TBorderStyle BorderStyle() const;
    void SetBorderStyle(TBorderStyle value);

    void setCaption(const QString &value) { SetCaption(value); }
    void setOrientation(TOrientationType value) { SetOrientation(value); }
    void setBorderStyle(TBorderStyle value) { SetBorderStyle(value); }
    QColor BaseQColor() const { return TColors::ToQColor(BaseColor()); }
    void setBaseColor(const QColor &value) { SetBaseColor(TColors::FromQColor(value)); }
    QColor JumperQColor() const { return TColors::ToQColor(JumperColor()); }
    void setJumperColor(const QColor &value) { SetJumperColor(TColors::FromQColor(value)); }
    QColor PinQColor() const { return TColors::ToQColor(PinColor()); }
    void setPinColor(const QColor &value) { SetPinColor(TColors::FromQColor(value)); }

    // A small white square beside pin 1, which turns with the drawing, so
    // that a technician fits a header whose pin 1 is marked on the board the
    // right way round. Off by default: the drawings stay as they were.
    bool PinOneMark() const;
    void setPinOneMark(bool value);
    // The caption written beside the jumper, right of it, on its parent.
    bool ShowCaption() const;
    void setShowCaption(bool value);

    // The name the user knows the jumper by, e.g. "RS-232 jumper A".
    QString Caption() const;
    void SetCaption(const QString &value);
    // What the drawing shows, in words: "fitted", "pins 1 and 2", ...
    virtual QString StateText() const = 0;
    // A click without the pointer, from the keyboard or assistive
    // technology; a disabled jumper ignores it as it ignores the mouse.
    void Activate();

    // Marks the form as built: from now on a form designer's edits are
    // edits of a maker, not the form being read.
    Q_INVOKABLE void Loaded();
    // While designed, a typed ClosedFor, LeftFor or RightFor is kept until
    // the form designer's edit is finished. Then a value that breaks how
    // the jumper follows its panel's list (malformed, an entry the list
    // lacks, an entry on both pairs) goes back to what it was, with an
    // error box that says why. Gives the properties that went back.
    Q_INVOKABLE QStringList FinishReferenceEdits();

signals:
    // The control took its width and height exchanged, after a change of
    // Orientation between the horizontal and the vertical pair.
    void sizeSwapped();
    // A click by the mouse, the keyboard or assistive technology, after the
    // jumper has taken its new state; a change made by code is no click.
    void clicked();

protected:
    TJumperFrame(QWidget *parent, QSize initialSize);
    ~TJumperFrame() override;

    // Halves go to the even neighbour (4.5 gives 4, 5.5 gives 6).
    static int RoundHalfEven(double value);

    // The left button went down and up over the enabled control. Derived
    // jumpers change their state first and then call this, so that whoever
    // listens to clicked() sees the new state.
    virtual void Click();
    // Draws the jumper's own picture over the background of the upright
    // drawing, which is width × height pixels.
    virtual void DrawPicture(QPainter &canvas, int width, int height) = 0;
    // Derived jumpers call it whenever StateText changes.
    void UpdateAccessibleName();
    // Whether a written entry property is a maker's keystroke in a form
    // designer, to be kept until the edit is finished.
    bool TypedInDesigner() const;
    // Called before a typed entry property is kept: the errors the jumper
    // has before an edit are not the edit's fault.
    void BeginEntryEdit();
    // The entry properties whose edit is under way, and their end: the typed
    // text is kept or the text before comes back.
    virtual QStringList EntryEditsUnderWay() const = 0;
    virtual void EndEntryEdits(bool keep) = 0;

    // Shapes by their box (left, top, right, bottom), right and bottom edges
    // excluded, drawn with the canvas's pen and brush: a one-pixel outline in
    // the pen's colour on the outermost pixels (none for Qt::NoPen) and the
    // rest in the brush. Both mirror exactly about the box's centre lines.
    static QRect Box(int left, int top, int right, int bottom);
    static void SetPenAndBrush(QPainter &canvas, QColor outline, QColor fill);
    static void DrawRectangle(QPainter &canvas, QRect box);
    // The corners are quarters of an ellipse of `corner` size.
    static void DrawRoundedRectangle(QPainter &canvas, QRect box, QSize corner);
    static void DrawEllipse(QPainter &canvas, QRect box);

    // The bare header that both jumpers draw: a rounded body inset by one
    // pixel, outlined according to BorderStyle.
    void DrawBody(QPainter &canvas, int width, int height) const;
    // The parent when it is exactly an option panel (derived panels do not
    // count), else null.
    TRadioPanel *ParentRadioPanel() const;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // Stores a new value and repaints; an equal value changes nothing.
    template <typename T>
    void Change(T &field, T value)
    {
        if (field == value)
            return;
        field = value;
        update();
    }

private:
    // The component set's own parts and the tests reach what lies behind
    // the d-pointer through the private class.
    friend class TJumperFramePrivate;

    const std::unique_ptr<TJumperFramePrivate> d;
};

using TOrientationType = TJumperFrame::TOrientationType;
using enum TJumperFrame::TOrientationType;
using TBorderStyle = TJumperFrame::TBorderStyle;
using enum TJumperFrame::TBorderStyle;
