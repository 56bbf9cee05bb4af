/*
 * Checks one form without showing it and prints what was found. The raw arguments are searched
 * before any application object exists, because the offscreen platform must be set before that
 * object is made. The board is then really built by TBoardRunner, and its findings, returned or
 * thrown, become sorted lines and an exit code.
 */
#include "tcheckcommand.h"

#include "tapplication.h"
#include "tboardcommandline_p.h"
#include "tboardrunner.h"
#include "tformrejected.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cstring>

namespace {

const char CheckOption[] = "--check";

void KeepBack(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

bool TCheckCommand::Wanted(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], CheckOption) == 0)
            return true;
    return false;
}

int TCheckCommand::Run(int argc, char *argv[])
{
    // No display is needed or touched: a check runs where no one sees it,
    // in a package build or before a board is shipped.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepBack);
    TApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringLiteral("check")));
    parser.addPositionalArgument(QStringLiteral("FORM.ui"), QStringLiteral("The board's form."));
    QTextStream out(stdout);
    // parse() leaves errors to the caller, where process() would print and exit by itself. No
    // form, or two, gives BadArguments.
    if (!parser.parse(application.arguments()) || parser.positionalArguments().size() != 1) {
        QTextStream(stderr) << "setupctrls-run: --check takes one form file\n";
        return TBoardCommandLine::BadArguments;
    }
    return Check(parser.positionalArguments().constFirst(), out);
}

int TCheckCommand::Check(const QString &formPath, QTextStream &out)
{
    QList<TFinding> findings;
    try {
        TBoardRunner runner(formPath);
        // Copied out, since the runner is destroyed at the end of the try block.
        findings = runner.Findings();
    } catch (const TFormRejected &rejected) {
        findings = rejected.Findings();
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const TFinding &a, const TFinding &b) { return a.Line() < b.Line(); });
    for (const TFinding &finding : findings)
        out << finding.Text() << '\n';
    out.flush();
    // Warnings alone still give 0.
    return std::any_of(findings.begin(), findings.end(), [](const TFinding &finding) { return finding.IsError(); })
        ? 1
        : 0;
}
