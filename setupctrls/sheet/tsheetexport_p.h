#pragma once

#include <QString>

class QWidget;

// The conversation around exporting the fitting sheet: the save dialog, the
// question before an existing file is replaced, asked in a box that says
// its whole text to a screen reader, and the confirmation of a written
// sheet in speech and, in a main window, in its status bar.
class TSheetExport {
public:
    // The file the user chose, or an empty text when they cancelled. An
    // existing file is chosen only once the user agreed to replace it;
    // otherwise the dialog opens again for another name.
    static QString ChooseFile(QWidget *parent, const QString &folder, const QString &fileName);
    // "Saved korva9-fitting-sheet.pdf", shown and spoken.
    static void ConfirmSaved(QWidget *window, const QString &path);
    static QString ReplaceQuestion(const QString &path);
    static QString SavedNotice(const QString &path);

private:
    static void ShowInStatusBar(QWidget *window, const QString &notice);
    static void SayWhenActive(QWidget *window, const QString &notice);
};
