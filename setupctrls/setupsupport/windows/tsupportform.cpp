/*
 * Gives the derived windows their common controls and their showing and closing behaviour. Derived
 * constructors build controls with CreateButton and CreateMemo and name one button with
 * SetCancelButton, which reject then clicks.
 */
#include "tsupportform_p.h"

#include "treadabletext_p.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

TSupportForm::TSupportForm(QWidget *owner)
    : QDialog(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
}

void TSupportForm::ShowForm()
{
    show();
    raise();
    activateWindow();
}

QPushButton *TSupportForm::CreateButton(const QString &name, const QString &text, const QRect &bounds)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setGeometry(bounds);
    return button;
}

QPlainTextEdit *TSupportForm::CreateMemo(const QString &name, const QRect &bounds)
{
    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(name);
    memo->setGeometry(bounds);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TReadableText::WithCaret(memo);
    return memo;
}

void TSupportForm::showEvent(QShowEvent *event)
{
    TReadableText::Renew(this);
    QDialog::showEvent(event);
}

void TSupportForm::reject()
{
    // QDialog::reject is not called, so the button's click handlers decide what happens. Without a
    // cancel button, or after it is destroyed, Esc does nothing.
    if (FCancelButton)
        FCancelButton->click();
}

void TSupportForm::closeEvent(QCloseEvent *event)
{
    // A dialog would treat the frame's close box like Esc; here it only hides.
    event->accept();
}
