#pragma once

#include "tsupportform_p.h"

class QPlainTextEdit;
class QPushButton;

// The installed-cards window: one line per card the driver reports.
class TPCIForm : public TSupportForm {
    Q_OBJECT
public:
    explicit TPCIForm(QWidget *owner);

    QPlainTextEdit *PCIMemo = nullptr;
    QPushButton *CloseButton = nullptr;
};
