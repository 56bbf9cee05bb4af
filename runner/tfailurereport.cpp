/*
 * Writes the text to a descriptor with plain write calls, then lets the descriptor and the
 * platform name decide whether a message box follows.
 */
#include "tfailurereport.h"

#include "tmessagebox_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <unistd.h>

void TFailureReport::Report(const QString &text, int descriptor)
{
    Report(text, descriptor, QGuiApplication::platformName());
}

void TFailureReport::Report(const QString &text, int descriptor, const QString &platform)
{
    const QByteArray line = (text + QLatin1Char('\n')).toLocal8Bit();
    // One write may take only part of the line: if 6 of 10 bytes go out, the next call starts at
    // offset 6 with 4 left.
    for (qsizetype written = 0; written < line.size();) {
        const ssize_t step = ::write(descriptor, line.constData() + written, size_t(line.size() - written));
        if (step <= 0)
            break;
        written += step;
    }
    if (WantsBox(descriptor, platform))
        TMessageBox::Show(text, QCoreApplication::applicationName(), MB_OK | MB_ICONERROR);
}

bool TFailureReport::WantsBox(int descriptor, const QString &platform)
{
    return !::isatty(descriptor) && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
