#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the warnings a block of code writes to standard error, for as
// long as it lives.
class TWarnings {
public:
    TWarnings() { FPrevious = qInstallMessageHandler(&TWarnings::Collect); }
    ~TWarnings() { qInstallMessageHandler(FPrevious); }
    static QStringList &Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg)
            Lines().append(text);
    }
    QtMessageHandler FPrevious;
};
