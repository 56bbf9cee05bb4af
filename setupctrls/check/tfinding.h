#pragma once

#include "setupctrls_export.h"

#include <QString>

// One fault or doubt about a board's form, as a maker reads it: where it
// lies and what is wrong. A finding from a form file carries the file and
// the line of the offending element or property; one from a built window
// carries the component and property it is about, which whoever knows the
// form's file turns into a line.
class SETUPCTRLS_EXPORT TFinding {
public:
    enum TSeverity { Warning, Error };

    TSeverity Severity = Error;
    QString Message;
    QString File;
    int Line = 0; // 0: the file as a whole, or not known
    int Column = 0; // 0: not known
    QString Object;
    QString Property;

    static TFinding MakeError(const QString &object, const QString &property, const QString &message);
    static TFinding MakeWarning(const QString &object, const QString &property, const QString &message);

    bool IsError() const { return Severity == Error; }
    // "FILE:LINE: error: MESSAGE" (or FILE:LINE:COLUMN), as compilers write it so that editors jump
    // to the place; without a line "FILE: error: ...", without a file the
    // component's name stands in its place.
    QString Text() const;
};
