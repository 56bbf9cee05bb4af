#pragma once

#include "setupctrls_export.h"

#include <QSharedDataPointer>
#include <QString>

class TFindingPrivate;

// One fault or doubt about a board's form, as a maker reads it: where it
// lies and what is wrong. A finding from a form file carries the file and
// the line of the offending element or property; one from a built window
// carries the component and property it is about, which whoever knows the
// form's file turns into a line.
//
// A value: copies share their data until one of them is changed.
class SETUPCTRLS_EXPORT TFinding {
public:
    enum TSeverity { Warning, Error };

    TFinding();
    TFinding(const TFinding &other);
    TFinding(TFinding &&other) noexcept;
    TFinding &operator=(const TFinding &other);
    TFinding &operator=(TFinding &&other) noexcept;
    ~TFinding();

    static TFinding MakeError(const QString &object, const QString &property, const QString &message);
    static TFinding MakeWarning(const QString &object, const QString &property, const QString &message);

    // Error at first.
    TSeverity Severity() const;
    void SetSeverity(TSeverity value);
    QString Message() const;
    void SetMessage(const QString &value);
    QString File() const;
    void SetFile(const QString &value);
    // 0: the file as a whole, or not known.
    int Line() const;
    void SetLine(int value);
    // 0: not known.
    int Column() const;
    void SetColumn(int value);
    // The component and the property the finding is about.
    QString Object() const;
    void SetObject(const QString &value);
    QString Property() const;
    void SetProperty(const QString &value);

    bool IsError() const;
    // "FILE:LINE: error: MESSAGE" (or FILE:LINE:COLUMN), as compilers write it so that editors jump
    // to the place; without a line "FILE: error: ...", without a file the
    // component's name stands in its place.
    QString Text() const;

private:
    QSharedDataPointer<TFindingPrivate> d;
};
