#pragma once

#include "tboardcommandline_p.h"

class TMainForm;

// What the KORVA-9 command line has beyond any board's: --termination, the
// RS-485 termination box, which is no list and so no option of the form's.
// The box is set before the mode is picked, so that the mode's handler
// fits the termination jumper from it, exactly as the window does; outside
// an RS-485 mode the box keeps its check and the command line says so,
// since nothing on the sheet will show it.
class TCommandLine {
public:
    static QList<TBoardCommandLine::TExtraOption> Extras(TMainForm &form);

private:
    static void ChooseTermination(TMainForm &form, bool on);
    static QString TerminationNote(const TMainForm &form);
};
