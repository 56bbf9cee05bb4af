#include "tapplication.h"
#include "tboardrunner.h"
#include "tcheckcommand.h"
#include "tfailurereport.h"
#include "tplatformchoice.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <exception>
#include <unistd.h>

// setupctrls-run FORM.ui: shows a board made of a Qt Designer form, its
// photograph and its help text, with no program of its own.
int main(int argc, char *argv[])
{
    if (TCheckCommand::Wanted(argc, argv))
        return TCheckCommand::Run(argc, argv);
    TPlatformChoice::Apply(argc, argv);
    TPlatformChoice::RequireDisplay(argv[0]);
    TApplication application(argc, argv);
    application.setApplicationVersion(QStringLiteral(SETUPCTRLS_VERSION));
    QTextStream errors(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows a board made of a form built with the board setup components."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(QStringLiteral("check"),
                                        QStringLiteral("Check the form without showing it: one line per finding.")));
    parser.addPositionalArgument(QStringLiteral("FORM.ui"), QStringLiteral("The board's form, as Qt Designer saves it."));
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        errors << "setupctrls-run: give one form file\n" << parser.helpText();
        return 1;
    }
    try {
        TBoardRunner runner(parser.positionalArguments().constFirst());
        for (const QString &warning : runner.Warnings())
            errors << warning << Qt::endl;
        runner.Show();
        return application.exec();
    } catch (const std::exception &error) {
        TFailureReport::Report(QString::fromUtf8(error.what()), STDERR_FILENO);
        return 1;
    }
}
