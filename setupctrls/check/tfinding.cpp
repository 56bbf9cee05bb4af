/*
 * Builds findings about a named component and writes a finding as one line of text, its place
 * first when it has one.
 */
#include "tfinding.h"

TFinding TFinding::MakeError(const QString &object, const QString &property, const QString &message)
{
    // Severity keeps the Error it has by default, so only MakeWarning needs to set it.
    TFinding finding;
    finding.Object = object;
    finding.Property = property;
    finding.Message = message;
    return finding;
}

TFinding TFinding::MakeWarning(const QString &object, const QString &property, const QString &message)
{
    TFinding finding = MakeError(object, property, message);
    finding.Severity = Warning;
    return finding;
}

QString TFinding::Text() const
{
    QString where = File.isEmpty() ? Object : File;
    if (!File.isEmpty() && Line > 0)
        where += QStringLiteral(":%1").arg(Line);
    if (!File.isEmpty() && Line > 0 && Column > 0)
        where += QStringLiteral(":%1").arg(Column);
    const QString severity = IsError() ? QStringLiteral("error") : QStringLiteral("warning");
    return where.isEmpty() ? QStringLiteral("%1: %2").arg(severity, Message)
                           : QStringLiteral("%1: %2: %3").arg(where, severity, Message);
}
