#pragma once

#include <QString>
#include <QTextStream>

// setupctrls-run --check FORM.ui: loads the form as a run would, without
// showing it and without a display, and writes every finding on standard
// output, one "FILE:LINE: error: ..." or "FILE:LINE: warning: ..." line
// each in the order of the file. Nothing else is written: Qt's own lines
// are kept back. Exit code 1 when there is an error, else 0.
class TCheckCommand {
public:
    // Whether the command line asks for the check.
    static bool Wanted(int argc, char *argv[]);
    // The whole check as a program: makes the application itself.
    static int Run(int argc, char *argv[]);
    // The check of one form inside a running application.
    static int Check(const QString &formPath, QTextStream &out);
};
