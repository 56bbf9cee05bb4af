#pragma once

#include <QAccessibleWidget>

class TJumperFrame;

// What assistive technology is told about a jumper drawing: a two-pin
// jumper is a check box, checked while the jumper is fitted; a three-pin
// jumper is a button that steps the jumper on. Both can be pressed. The
// name is the jumper's own, with its state; the heading over a jumper is
// its description, so that a screen reader says which jumper it is before
// which group it belongs to, and a pin name never stands in for it.
class TJumperAccessible : public QAccessibleWidget {
public:
    explicit TJumperAccessible(TJumperFrame *jumper);

    // The factory Qt asks for the interface of each object.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QString text(QAccessible::Text t) const override;

private:
    TJumperFrame *Jumper() const;
    bool IsTwoPin() const;
    QString PressName() const;
};
