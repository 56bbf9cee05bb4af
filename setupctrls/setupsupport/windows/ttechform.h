#pragma once

#include "tsupportform.h"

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
    static QString SupportText(const QString &companyName, const QString &callHow);
    void SetSupportText(const QString &text);
};
