#include "tapplication.h"
#include "tboxrun.h"

// Raises the message boxes named on the command line, one after another;
// see TBoxRun. Usage: messageboxhost <flags|error>...
int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    // The boxes are its only windows; the run, not the last box, ends it.
    application.setQuitOnLastWindowClosed(false);
    TBoxRun run(QCoreApplication::arguments().mid(1));
    return application.exec();
}
