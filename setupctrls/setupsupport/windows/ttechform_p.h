#pragma once

#include "tsupportform_p.h"

class QPlainTextEdit;
class QPushButton;

// The technical-support window: how to reach the maker, and a Close button.
class TTechForm : public TSupportForm {
    Q_OBJECT
public:
    explicit TTechForm(QWidget *owner);

    QPlainTextEdit *TechMemo = nullptr;
    QPushButton *CloseButton = nullptr;

    // The support text; its paragraphs are separated by CR LF pairs.
    // The support window's text: `text` with {CompanyName} and {CallHow}
    // replaced by the maker's name and how to call the maker.
    static QString SupportText(const QString &text, const QString &companyName, const QString &callHow);
    // The text a supporter starts with.
    static QString DefaultSupportText();
    // The default text in the user's language; any other text as it is.
    static QString Translated(const QString &text);
    void SetSupportText(const QString &text);
};
