#include "tformgeometry_p.h"

#include "tframeextents_p.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

QMargins TFormGeometry::FrameMargins(const QWidget *window)
{
    // Before Qt has made a native window, it reports no frame (or, for a
    // window with a parent, one a pixel too small); only afterwards does the
    // frame geometry mean anything.
    if (window->testAttribute(Qt::WA_WState_Created)) {
        if (const std::optional<QMargins> announced = TFrameExtents::Announced(window))
            return *announced;
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    }
    // Windows of one type share one frame style; any other framed window is
    // the next best guess.
    const QWidget *sameType = nullptr;
    const QWidget *anyType = nullptr;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !other->testAttribute(Qt::WA_WState_Created))
            continue;
        if (!sameType && other->windowFlags() == window->windowFlags())
            sameType = other;
        if (!anyType)
            anyType = other;
    }
    if (const QWidget *model = sameType ? sameType : anyType)
        return FrameMargins(model);
    return QMargins();
}

QSize TFormGeometry::OuterSize(const QWidget *window)
{
    const QMargins m = FrameMargins(window);
    return window->size().grownBy(m);
}

QPoint TFormGeometry::OuterPos(const QWidget *window)
{
    return window->pos();
}

void TFormGeometry::SetOuterPos(QWidget *window, QPoint pos)
{
    window->move(pos);
}

void TFormGeometry::SetOuterSize(QWidget *window, QSize size)
{
    window->resize(size.shrunkBy(FrameMargins(window)));
}

// The menu bar's height counts from its size hint: before the window is
// first laid out the bar has no height of its own yet.
void TFormGeometry::SetClientSize(QWidget *window, QSize size)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    const QWidget *bar = mainWindow ? mainWindow->menuWidget() : nullptr;
    const int barHeight = bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
    window->resize(size + QSize(0, barHeight));
}

QWidget *TFormGeometry::ClientAreaOf(QWidget *form)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(form);
    return mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : form;
}

QWidget *TFormGeometry::FormOfClientArea(const QWidget *parent)
{
    if (!parent)
        return nullptr;
    if (parent->isWindow())
        return const_cast<QWidget *>(parent);
    auto *form = qobject_cast<QMainWindow *>(parent->parentWidget());
    return form && form->centralWidget() == parent ? form : nullptr;
}

QSize TFormGeometry::ParentOuterSize(const QWidget *child)
{
    const QWidget *parent = child->parentWidget();
    if (!parent)
        return QSize();
    if (const QWidget *form = FormOfClientArea(parent))
        return OuterSize(form);
    return parent->size();
}
