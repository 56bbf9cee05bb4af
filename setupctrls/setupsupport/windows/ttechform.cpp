/*
 * Shows the support text in a read-only memo above a Close button, and prepares that text. The
 * static methods form a chain: DefaultSupportText gives a template, Translated looks it up,
 * SupportText fills in the placeholders, and SetSupportText shows the result.
 */
#include "ttechform_p.h"

#include "tanchors_p.h"
#include "tformfitter_p.h"

#include <QPlainTextEdit>
#include <QPushButton>

TTechForm::TTechForm(QWidget *owner)
    : TSupportForm(owner)
{
    setObjectName("TechForm");
    setWindowTitle(tr("Technical Support"));
    TechMemo = CreateMemo("TechMemo", QRect(8, 8, 305, 89));
    CloseButton = CreateButton("CloseButton", tr("Close"), QRect(165, 105, 73, 25));
    SetCancelButton(CloseButton);
    setTabOrder(CloseButton, TechMemo);
    CloseButton->setFocus();

    TFormFitter::FitToControls(this);
    TAnchors::Set(TechMemo, akLeft | akTop | akRight | akBottom);
    // The x of 165 given above is provisional; the button is centred once the fitted width is
    // known.
    CloseButton->move((width() - CloseButton->width()) / 2, CloseButton->y());
    TAnchors::Set(CloseButton, akBottom);
}

QString TTechForm::DefaultSupportText()
{
    // Only marks the text for translation and returns it in the source language, placeholders
    // included.
    return QString::fromUtf8(QT_TRANSLATE_NOOP(
        "TTechForm",
        "There are several ways to get technical support. First and fastest is to skim the relevant "
        "sections of the manual. However, some questions require personal assistance, and "
        "{CompanyName} stands ready to provide that help. You can call us {CallHow}"
        " for any of your product questions.\r\n\r\n"
        "In order to provide the best and fastest support possible, we ask that you be at your "
        "computer when you call, and have the {CompanyName} product manual and Software Master CD at hand."));
}

QString TTechForm::Translated(const QString &text)
{
    // The lookup goes by the exact source text, so translate before SupportText replaces the
    // placeholders. Without a match, tr returns its argument.
    return tr(text.toUtf8().constData());
}

QString TTechForm::SupportText(const QString &text, const QString &companyName, const QString &callHow)
{
    return QString(text)
        .replace(QLatin1String("{CompanyName}"), companyName)
        .replace(QLatin1String("{CallHow}"), callHow);
}

void TTechForm::SetSupportText(const QString &text)
{
    // The memo holds lines; a CR LF pair ends one.
    TechMemo->setPlainText(QString(text).replace("\r\n", "\n"));
    // The focus opens on Close: a screen reader reads the text with the
    // window's title only as the window's description, in one piece.
    setAccessibleDescription(TechMemo->toPlainText().simplified());
}
