#include "tapplication.h"
#include "tboardrunner.h"
#include "tplatformchoice.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <exception>

// setupctrls-run FORM.ui: shows a board made of a Qt Designer form, its
// photograph and its help text, with no program of its own.
int main(int argc, char *argv[])
{
    TPlatformChoice::Apply(argc, argv);
    TPlatformChoice::RequireDisplay(argv[0]);
    TApplication application(argc, argv);
    application.setApplicationVersion(QStringLiteral(SETUPCTRLS_VERSION));
    QTextStream errors(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows a board made of a form built with the board setup components."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FORM.ui"), QStringLiteral("The board's form, as Qt Designer saves it."));
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        errors << "setupctrls-run: give one form file\n" << parser.helpText();
        return 1;
    }
    try {
        TBoardRunner runner(parser.positionalArguments().constFirst());
        for (const QString &warning : runner.Warnings())
            errors << "setupctrls-run: " << warning << Qt::endl;
        runner.Show();
        return application.exec();
    } catch (const std::exception &error) {
        errors << "setupctrls-run: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}
