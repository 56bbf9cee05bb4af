#include "tenterpress_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

TEnterPress *TEnterPress::FInstance = nullptr;

TEnterPress::TEnterPress(QObject *parent)
    : QObject(parent)
{
}

void TEnterPress::Watch()
{
    if (FInstance || !qApp)
        return;
    FInstance = new TEnterPress(qApp);
    qApp->installEventFilter(FInstance);
    connect(FInstance, &QObject::destroyed, [] { FInstance = nullptr; });
}

namespace {

bool IsEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A button that a press means to be pressed; a check box or radio button
// is a setting, not a command.
QAbstractButton *PressableButton(QObject *watched)
{
    if (auto *push = qobject_cast<QPushButton *>(watched))
        return push;
    if (auto *tool = qobject_cast<QToolButton *>(watched))
        return tool;
    return nullptr;
}

} // namespace

// The key goes to the focused widget, which the filter sees before it.
// Auto-repeat presses once only, as Space does.
bool TEnterPress::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    QAbstractButton *button = PressableButton(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!button || !button->hasFocus() || !IsEnter(key) || !button->isEnabled())
        return false;
    if (key->isAutoRepeat())
        return true;
    // A button with a menu opens it, as it does on Space.
    auto *push = qobject_cast<QPushButton *>(button);
    if (push && push->menu())
        push->showMenu();
    else
        button->click();
    return true;
}
