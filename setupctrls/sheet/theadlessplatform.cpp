#include "theadlessplatform_p.h"

#include "tboardcommandline_p.h"
#include "tdisplayprobe_p.h"
#include "tplatformchoice_p.h"

#include <QtGlobal>
#include <cstdio>

namespace {

// What a windowless command prints is its own output and its own errors;
// Qt's notes on a desktop it does not use (a runtime folder missing as
// root, fonts) would read as failures in a script. Qt's critical and fatal
// messages still reach standard error.
void DropQtNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void THeadlessPlatform::Choose(int argc, char **argv)
{
    if (TBoardCommandLine::ShowsNoWindow(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        KeepQtQuiet();
        return;
    }
    TPlatformChoice::Apply(argc, argv);
    ChooseIfNoDisplay();
}

void THeadlessPlatform::ChooseIfNoDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || DisplayAnswers())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FChosen = true;
}

void THeadlessPlatform::KeepQtQuiet()
{
    qInstallMessageHandler(DropQtNotes);
}

bool THeadlessPlatform::DisplayAnswers()
{
    return TDisplayProbe::WaylandServerAnswers(qgetenv("WAYLAND_DISPLAY")) ||
           TDisplayProbe::XServerAnswers(qgetenv("DISPLAY"));
}
