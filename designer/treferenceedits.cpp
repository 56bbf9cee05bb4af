/*
 * An event filter on the whole application notes when an edit in the property editor ends and
 * queues one pass over the open forms. The pass asks each component, by method name through the
 * meta-object system, which of its properties it refused, and sets those again through the form's
 * cursor. FQueued links the two halves: the filter sets it when it queues a pass, and the pass
 * clears it when it starts.
 */
#include "treferenceedits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>

TReferenceEdits::TReferenceEdits(QDesignerFormEditorInterface *core)
    : QObject(core)
    , FCore(core)
{
    // On the application the filter sees the events of every object, so InPropertyEditor has to
    // narrow them down.
    qApp->installEventFilter(this);
}

bool TReferenceEdits::InPropertyEditor(const QObject *watched) const
{
    const QWidget *editor = FCore->propertyEditor();
    // isWidgetType() must come before the cast, since events of objects that are no widgets arrive
    // here too.
    return editor && watched->isWidgetType() && editor->isAncestorOf(static_cast<const QWidget *>(watched));
}

// The check runs after the event, once the editor has written its last text.
bool TReferenceEdits::eventFilter(QObject *watched, QEvent *event)
{
    bool finished = event->type() == QEvent::FocusOut;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        finished = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (finished && !FQueued && InPropertyEditor(watched)) {
        // Return followed by a loss of focus queues one pass, not two.
        FQueued = true;
        QMetaObject::invokeMethod(this, &TReferenceEdits::FinishEdits, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// Every component with references offers FinishReferenceEdits(), which
// gives the properties whose typed name it refused.
void TReferenceEdits::FinishEdits()
{
    // Cleared before the work, so that an edit finished while the pass runs queues another.
    FQueued = false;
    QDesignerFormWindowManagerInterface *manager = FCore->formWindowManager();
    for (int i = 0; manager && i < manager->formWindowCount(); ++i) {
        QDesignerFormWindowInterface *form = manager->formWindow(i);
        if (QWidget *container = form->mainContainer())
            for (QWidget *component : container->findChildren<QWidget *>())
                FinishEditsOf(form, component);
    }
}

void TReferenceEdits::FinishEditsOf(QDesignerFormWindowInterface *form, QWidget *component)
{
    // Components without the method are left out here, as invokeMethod would warn about each of
    // them.
    if (component->metaObject()->indexOfMethod("FinishReferenceEdits()") < 0)
        return;
    QStringList refused;
    QMetaObject::invokeMethod(component, "FinishReferenceEdits", Q_RETURN_ARG(QStringList, refused));
    for (const QString &property : refused)
        form->cursor()->setWidgetProperty(component, property, component->property(property.toLatin1()));
    // The name written back arrives as typed in; it is the kept one.
    if (!refused.isEmpty())
        QMetaObject::invokeMethod(component, "FinishReferenceEdits", Q_RETURN_ARG(QStringList, refused));
}
