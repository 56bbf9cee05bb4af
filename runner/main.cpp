#include "tapplication.h"
#include "tboardcommandline_p.h"
#include "tboardrunner.h"
#include "tcheckcommand.h"
#include "tfailurereport.h"
#include "theadlessplatform_p.h"
#include "tplatformchoice_p.h"
#include "trunnerarguments.h"
#include "ttranslations_p.h"

#include <QTextStream>
#include <exception>
#include <unistd.h>

namespace {

// Without a form only help and the version can be given.
int RunWithoutForm(const TRunnerArguments &arguments, QTextStream &out, QTextStream &errors)
{
    if (!arguments.NamesSeveralForms() && arguments.AsksHelpOrVersion()) {
        if (arguments.Rest().contains(QStringLiteral("--version")) || arguments.Rest().contains(QStringLiteral("-v")))
            out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << "\n";
        else
            out << TBoardCommandLine::GenericHelp(QString::fromLatin1(TRunnerArguments::FormArgument));
        out.flush();
        return out.status() == QTextStream::Ok ? 0 : TBoardCommandLine::Failed;
    }
    errors << "setupctrls-run: " << QCoreApplication::translate("main", "give one form file") << "\n"
           << TBoardCommandLine::GenericHelp(QString::fromLatin1(TRunnerArguments::FormArgument));
    return TBoardCommandLine::BadArguments;
}

} // namespace

// setupctrls-run FORM.ui [options]: shows a board made of a Qt Designer
// form, its photograph and its help text, with no program of its own; its
// options write the fitting sheet or list the settings without a window.
int main(int argc, char *argv[])
{
    if (TCheckCommand::Wanted(argc, argv))
        return TCheckCommand::Run(argc, argv);
    // A windowless command touches no display; a board's window needs one,
    // and says so in one line when there is none to take it.
    if (TBoardCommandLine::ShowsNoWindow(argc, argv)) {
        THeadlessPlatform::Choose(argc, argv);
    } else {
        TPlatformChoice::Apply(argc, argv);
        TPlatformChoice::RequireDisplay(argv[0]);
    }
    TApplication application(argc, argv);
    application.setApplicationVersion(QStringLiteral(SETUPCTRLS_VERSION));
    TTranslations::Install(&application, {QStringLiteral("setupctrls-run")});
    QTextStream out(stdout), errors(stderr);
    const TRunnerArguments arguments(application.arguments());
    if (arguments.Form().isEmpty())
        return RunWithoutForm(arguments, out, errors);
    try {
        TBoardRunner runner(arguments.Form());
        for (const QString &warning : runner.Warnings())
            errors << warning << Qt::endl;
        TBoardCommandLine commandLine(*runner.MainWindow(), arguments.Rest(), out, errors, {},
                                      QString::fromLatin1(TRunnerArguments::FormArgument));
        if (const std::optional<int> status = commandLine.Run())
            return *status;
        runner.Show();
        return application.exec();
    } catch (const std::exception &error) {
        TFailureReport::Report(QString::fromUtf8(error.what()), STDERR_FILENO);
        return 1;
    }
}
