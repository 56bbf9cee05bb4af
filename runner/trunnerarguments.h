#pragma once

#include <QString>
#include <QStringList>

// The runner's command line split into the form file and the rest, which
// the form's own command line then reads (its options come from the form,
// so they cannot be known before it is loaded). The form is the argument
// that ends in ".ui"; failing that, the first one that is no option and no
// value of --sheet.
class TRunnerArguments {
public:
    explicit TRunnerArguments(const QStringList &arguments);

    // Empty when the command line names no form, or more than one.
    const QString &Form() const { return FForm; }
    bool NamesSeveralForms() const { return FSeveral; }
    // The arguments without the form, the program's name first.
    const QStringList &Rest() const { return FRest; }
    // Whether the rest asks for help or the version, which need no form.
    bool AsksHelpOrVersion() const;

    static constexpr const char *FormArgument = "FORM.ui";

private:
    static qsizetype FormIndex(const QStringList &arguments, bool *several);

    QString FForm;
    bool FSeveral = false;
    QStringList FRest;
};
