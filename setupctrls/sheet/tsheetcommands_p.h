#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

// The fitting sheet's commands of a board's File menu: "Print Fitting
// Sheet…" and "Export Fitting Sheet as PDF…", put before a given entry
// (Exit), and what they do: the print dialog, the save dialog with its
// question before a file is replaced, the confirmation of a written sheet,
// and a message box for a sheet that could not be written.
class TSheetCommands {
public:
    struct TEntries {
        QAction *Print = nullptr;
        QAction *Export = nullptr;
    };
    // Entries of those captions that the menu holds already are kept and
    // get the commands; the others are added before `before`, with a
    // separator above it.
    static TEntries Add(QWidget &window, QMenu &file, QAction *before);

    static void Print(QWidget &window);
    static void Export(QWidget &window);
    // Writes the sheet to `path`; a failure is shown in a message box.
    // Returns whether the file was written.
    static bool ExportTo(QWidget &window, const QString &path);

private:
    static QAction *Entry(QMenu &file, QAction *before, const QString &caption, const char *objectName);
    static void ShowFailure(QWidget &window, const QString &failure);
};
