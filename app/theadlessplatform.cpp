/*
 * Probes Wayland, then X, and if neither answers names the offscreen platform in the environment,
 * which Qt reads when constructing the application object.
 */
#include "theadlessplatform.h"

#include "tdisplayprobe.h"

#include <QtGlobal>

void THeadlessPlatform::ChooseIfNoDisplay()
{
    // A platform already set skips both probes; an empty value counts as unset.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || DisplayAnswers())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FChosen = true;
}

bool THeadlessPlatform::DisplayAnswers()
{
    return TDisplayProbe::WaylandServerAnswers(qgetenv("WAYLAND_DISPLAY")) ||
           TDisplayProbe::XServerAnswers(qgetenv("DISPLAY"));
}
