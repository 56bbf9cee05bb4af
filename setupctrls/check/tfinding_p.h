#pragma once

#include "tfinding.h"

#include <QSharedData>
#include <QString>

// What a finding holds behind its shared d-pointer.
class TFindingPrivate : public QSharedData {
public:
    TFinding::TSeverity FSeverity = TFinding::Error;
    QString FMessage;
    QString FFile;
    int FLine = 0;
    int FColumn = 0;
    QString FObject;
    QString FProperty;
};
