/*
 * Speaks through one tiny child widget per top-level window, made at the first Say and reused by
 * later ones.
 */
#include "tspokennotice_p.h"

#include "tspokennoticeaccessible_p.h"

#include <QAccessible>

TSpokenNotice::TSpokenNotice(QWidget *window)
    : QWidget(window)
{
    // A static initialiser runs once, so the factory is installed a single time however many
    // windows get a notice.
    static const bool accessible = (QAccessible::installFactory(&TSpokenNoticeAccessible::Create), true);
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
    // Direct children only: a dialog owned by this window may hold a notice of its own.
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
