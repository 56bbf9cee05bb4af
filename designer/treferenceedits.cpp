#include "treferenceedits.h"

#include "tboardhighlight.h"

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
    qApp->installEventFilter(this);
}

bool TReferenceEdits::InPropertyEditor(const QObject *watched) const
{
    const QWidget *editor = FCore->propertyEditor();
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
        FQueued = true;
        QMetaObject::invokeMethod(this, &TReferenceEdits::FinishEdits, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void TReferenceEdits::FinishEdits()
{
    FQueued = false;
    QDesignerFormWindowManagerInterface *manager = FCore->formWindowManager();
    for (int i = 0; manager && i < manager->formWindowCount(); ++i) {
        QDesignerFormWindowInterface *form = manager->formWindow(i);
        if (!form->mainContainer())
            continue;
        for (TBoardHighlight *highlight : form->mainContainer()->findChildren<TBoardHighlight *>())
            if (!highlight->FinishRadioPanelEdit())
                form->cursor()->setWidgetProperty(highlight, QStringLiteral("RadioPanel"),
                                                  highlight->RadioPanelName());
    }
}
