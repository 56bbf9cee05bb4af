#pragma once

#include <QDialog>
#include <QPointer>
#include <QPushButton>

class QPlainTextEdit;

// What the supporter's windows share: a top-level window owned by the main
// window that stays on top, is built in code, and is only ever hidden, never
// destroyed, when the user closes it; Esc presses its cancel button.
class TSupportForm : public QDialog {
    Q_OBJECT
public:
    explicit TSupportForm(QWidget *owner);

    // Makes the window visible and brings it to the front; a visible window
    // only comes to the front.
    void ShowForm();
    QPushButton *CancelButton() const { return FCancelButton; }

protected:
    QPushButton *CreateButton(const QString &name, const QString &text, const QRect &bounds);
    QPlainTextEdit *CreateMemo(const QString &name, const QRect &bounds);
    void SetCancelButton(QPushButton *button) { FCancelButton = button; }

    void showEvent(QShowEvent *event) override;
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QPushButton> FCancelButton;
};
