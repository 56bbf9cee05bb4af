#pragma once

#include <QAccessibleWidget>

class TJumperFrame;

// What assistive technology is told about a jumper drawing: a two-pin
// jumper is a check box, checked while the jumper is fitted; a three-pin
// jumper is a button that steps the jumper on. Both can be pressed, and
// both are labelled by the labels that stand over or beside them.
class TJumperAccessible : public QAccessibleWidget {
public:
    explicit TJumperAccessible(TJumperFrame *jumper);

    // The factory Qt asks for the interface of each object.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    TJumperFrame *Jumper() const;
    bool IsTwoPin() const;
    QString PressName() const;
};
