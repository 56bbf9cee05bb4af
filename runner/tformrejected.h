#pragma once

#include "tfinding.h"

#include <QList>
#include <QStringList>
#include <stdexcept>

// Thrown when a board's form cannot run: what() holds every finding, one
// line each as TFinding::Text() writes it, and the findings themselves.
class TFormRejected : public std::runtime_error {
public:
    explicit TFormRejected(const QList<TFinding> &findings)
        : std::runtime_error(Lines(findings).toStdString())
        , FFindings(findings)
    {
    }

    const QList<TFinding> &Findings() const { return FFindings; }

private:
    static QString Lines(const QList<TFinding> &findings)
    {
        QStringList lines;
        for (const TFinding &finding : findings)
            lines.append(finding.Text());
        return lines.join(QLatin1Char('\n'));
    }

    QList<TFinding> FFindings;
};
