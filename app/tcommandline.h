#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

class QComboBox;
class QTextStream;
class TMainForm;

// The program's command line. Settings given there are chosen in the main
// window through its own handlers, as if the user had picked them; the
// fitting sheet and the list of settings are then written without showing
// the window. A value that is not known ends the program before anything is
// chosen or written.
class TCommandLine {
public:
    // Exit statuses besides 0: the sheet or the output could not be written
    // or there is no display for the window; a wrong option or value.
    static constexpr int Failed = 1;
    static constexpr int BadArguments = 2;

    TCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &errors);

    // Whether the raw command line asks only for output (help, version, the
    // settings list, the sheet), so that no window and no display is needed.
    // Read before the application object exists; a wrong command line is
    // reported later all the same.
    static bool ShowsNoWindow(int argc, const char *const *argv);

    // Help, version and misspelt options end the program with the status
    // returned; otherwise nothing.
    std::optional<int> RunBeforeWindow();
    // Chooses the settings in the created window and runs the windowless
    // commands; returns the exit status when the program ends here, also
    // when it would show its window where no display is.
    std::optional<int> RunWithWindow(TMainForm &form);

private:
    // A setting chosen from a list of the main window: its option, the
    // short names of the list's entries in order, the list and its handler
    // (none where the jumpers follow the list by themselves).
    struct TListSetting {
        QString Option;
        QStringList Names;
        QComboBox *TMainForm::*List;
        void (TMainForm::*Change)(QObject *);
    };
    struct TChoice {
        const TListSetting *Setting;
        int Entry;
    };
    struct TChoices {
        QList<TChoice> Entries;
        std::optional<bool> Termination;
    };

    static const QList<TListSetting> &ListSettings();
    static QStringList ValueOptions();
    void DefineOptions();
    static QString OptionMissingItsValue(const QStringList &arguments);
    std::optional<int> CheckArguments();
    int Fail(int status, const QString &message);
    int Flushed();
    int RunWindowlessCommands(const TMainForm &form);
    void NoteInapplicableTermination(const TMainForm &form);

    std::optional<TChoices> ResolveChoices(const TMainForm &form);
    std::optional<int> ResolveEntry(const TMainForm &form, const TListSetting &setting, const QString &value);
    static QStringList ValidValues(const TMainForm &form, const TListSetting &setting);
    static void Apply(TMainForm &form, const TChoices &choices);
    void PrintSettings(const TMainForm &form);
    void ReportUnknownValue(const QString &option, const QString &value, const QStringList &valid);

    QTextStream &FOut;
    QTextStream &FErrors;
    QCommandLineParser FParser;
    bool FParsed = false;
    QString FMissingValue; // an option followed by another option, not its value
};
