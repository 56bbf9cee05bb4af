#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QTextStream;
class QWidget;

// A board program's command line, made from its main window: one option per
// option panel that names one (TRadioPanel's Option and OptionValues), plus
// --help, --version, --list-settings and --sheet FILE|-. Settings given there
// are chosen in the window as if the user had picked them, through the
// list's own signals; the settings list and the fitting sheet are then
// written without showing the window. A value that is not known ends the
// program before anything is chosen or written. Exit statuses: 0, 1 when
// output could not be written (or there is no display for the window), 2
// for a wrong option or value.
class TBoardCommandLine {
public:
    static constexpr int Failed = 1;
    static constexpr int BadArguments = 2;

    // An option of the program's own beside the lists' (a check box, say):
    // its values in order, what choosing one does, and where the settings
    // list shows it. Such options are chosen before the lists, so that a
    // list's handler finds them set.
    struct TExtraOption {
        QString Name;
        QString Description;
        QStringList Values;
        std::function<void(int value)> Choose;
        // Listed after this list option; before the lists when empty or
        // unknown.
        QString After;
        // Said on standard error after everything is chosen, if not empty.
        std::function<QString()> Note;
    };

    // `arguments` start with the program's name; a form file the runner
    // took from them is given as `formArgument`, for the help text only.
    TBoardCommandLine(QWidget &window, const QStringList &arguments, QTextStream &out, QTextStream &errors,
                      const QList<TExtraOption> &extras = {}, const QString &formArgument = {});

    // Whether the raw command line asks only for output (help, version, the
    // settings list, the sheet), so that no window and no display is needed.
    // Read before the application object exists.
    static bool ShowsNoWindow(int argc, const char *const *argv);
    // Help and version text for a command line that names no form.
    static QString GenericHelp(const QString &formArgument);

    // Checks the arguments, chooses the settings and runs the windowless
    // commands; returns the exit status when the program ends here, also
    // when it would show its window where no display is.
    std::optional<int> Run();

private:
    struct TListOption {
        QString Name;
        QString Title;
        QStringList Keys;
        QComboBox *List;
    };

    void FindListOptions();
    void DefineOptions(const QString &formArgument);
    QStringList ValueOptions() const;
    QString OptionMissingItsValue(const QStringList &arguments) const;
    std::optional<int> CheckArguments();
    std::optional<int> ResolveAndChoose();
    std::optional<int> ResolveEntry(const TListOption &option, const QString &value);
    static QStringList ValidValues(const TListOption &option);
    int RunWindowlessCommands();
    void PrintSettings();
    void PrintExtrasAfter(const QString &option);
    int Fail(int status, const QString &message);
    int Flushed();
    void ReportUnknownValue(const QString &option, const QString &value, const QStringList &valid);

    QWidget &FWindow;
    QTextStream &FOut;
    QTextStream &FErrors;
    QList<TListOption> FLists;
    QList<TExtraOption> FExtras;
    QCommandLineParser FParser;
    bool FParsed = false;
    QString FMissingValue; // an option followed by another option, not its value
};
