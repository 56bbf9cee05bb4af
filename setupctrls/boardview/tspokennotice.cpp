/*
 * Speaks a text through assistive technology by showing a one-pixel, unpainted widget that has the
 * Notification role. Say() keeps one such widget per top-level window, made on first use and given
 * each later text.
 */
#include "tspokennotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface *AccessibleNotice(const QString &className, QObject *object)
{
    // Null for other classes lets Qt go on to its other factories.
    if (className == QLatin1String("TSpokenNotice"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

TSpokenNotice::TSpokenNotice(QWidget *window)
    : QWidget(window)
{
    // The static's initialiser runs once, so later notices do not install the factory again.
    static const bool accessible = (QAccessible::installFactory(&AccessibleNotice), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("SpokenNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    lower();
}

void TSpokenNotice::Say(QWidget *window, const QString &text)
{
    if (!window)
        return;
    window = window->window();
    auto *notice = window->findChild<TSpokenNotice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new TSpokenNotice(window);
    // Appearing is what is spoken: hidden first, shown with the new text.
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

// Shows nothing: it only speaks.
void TSpokenNotice::paintEvent(QPaintEvent *)
{
}
