/*
 * Implements an implicitly shared value: setters go through a non-const pointer, which detaches
 * the data when another copy shares it, while getters read the shared block as it is. The factory
 * methods fill a fresh finding with component, property and message only; file, line and column
 * keep their defaults until a caller sets them. Text() picks its form by which of these are known.
 */
#include "tfinding.h"
#include "tfinding_p.h"

TFinding::TFinding() : d(new TFindingPrivate) {}
TFinding::TFinding(const TFinding &other) = default;
// Moving leaves the source without a data block, so it may only be assigned to or destroyed
// afterwards.
TFinding::TFinding(TFinding &&other) noexcept = default;
TFinding &TFinding::operator=(const TFinding &other) = default;
TFinding &TFinding::operator=(TFinding &&other) noexcept = default;
TFinding::~TFinding() = default;

TFinding::TSeverity TFinding::Severity() const { return d->FSeverity; }
void TFinding::SetSeverity(TSeverity value) { d->FSeverity = value; }
QString TFinding::Message() const { return d->FMessage; }
void TFinding::SetMessage(const QString &value) { d->FMessage = value; }
QString TFinding::File() const { return d->FFile; }
void TFinding::SetFile(const QString &value) { d->FFile = value; }
int TFinding::Line() const { return d->FLine; }
void TFinding::SetLine(int value) { d->FLine = value; }
int TFinding::Column() const { return d->FColumn; }
void TFinding::SetColumn(int value) { d->FColumn = value; }
QString TFinding::Object() const { return d->FObject; }
void TFinding::SetObject(const QString &value) { d->FObject = value; }
QString TFinding::Property() const { return d->FProperty; }
void TFinding::SetProperty(const QString &value) { d->FProperty = value; }
bool TFinding::IsError() const { return d->FSeverity == Error; }

TFinding TFinding::MakeError(const QString &object, const QString &property, const QString &message)
{
    // Severity is not set here because the private data starts as Error; MakeWarning() builds on
    // this and overrides it.
    TFinding finding;
    finding.SetObject(object);
    finding.SetProperty(property);
    finding.SetMessage(message);
    return finding;
}

TFinding TFinding::MakeWarning(const QString &object, const QString &property, const QString &message)
{
    TFinding finding = MakeError(object, property, message);
    finding.SetSeverity(Warning);
    return finding;
}

QString TFinding::Text() const
{
    const QString &file = d->FFile;
    QString where = file.isEmpty() ? d->FObject : file;
    if (!file.isEmpty() && d->FLine > 0)
        where += QStringLiteral(":%1").arg(d->FLine);
    if (!file.isEmpty() && d->FLine > 0 && d->FColumn > 0)
        where += QStringLiteral(":%1").arg(d->FColumn);
    const QString severity = IsError() ? QStringLiteral("error") : QStringLiteral("warning");
    // One arg() call fills in all parts, so a %1 inside a message stays as written.
    return where.isEmpty() ? QStringLiteral("%1: %2").arg(severity, d->FMessage)
                           : QStringLiteral("%1: %2: %3").arg(where, severity, d->FMessage);
}
