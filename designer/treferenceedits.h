#pragma once

#include <QObject>

class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;
class QWidget;

// Qt Designer writes a string property at every keystroke in its property
// editor. References typed there (a highlight's RadioPanel, the picture
// panel's First and Menu, an option panel's List) are checked
// only when the edit is finished: when the editor loses the focus or takes
// Return. A refused name is written back as it was, through the form's
// cursor, so that the form and the property editor show the kept one.
class TReferenceEdits : public QObject {
    Q_OBJECT
public:
    explicit TReferenceEdits(QDesignerFormEditorInterface *core);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool InPropertyEditor(const QObject *watched) const;
    void FinishEdits();
    void FinishEditsOf(QDesignerFormWindowInterface *form, QWidget *component);

    QDesignerFormEditorInterface *FCore;
    bool FQueued = false;
};
