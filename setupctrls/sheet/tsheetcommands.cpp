/*
 * Puts the fitting sheet's two commands into a window's File menu and carries them out. Add finds
 * or makes the entries through Entry and connects them with the window as context, so the
 * connections end when the window goes. Printing and PDF writing are left to TSheetWriter, which
 * answers with a text: empty for success, otherwise the message that ShowFailure puts up. Export
 * asks for a file first and confirms it only when ExportTo reports it written.
 */
#include "tsheetcommands_p.h"

#include "tmessagebox_p.h"
#include "tsheetexport_p.h"
#include "tsheetwriter_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// Ignores mnemonics and case, so "&Print" and "print" count as the same entry.
bool SameCaption(const QString &text, const QString &caption)
{
    return QString(text).remove(u'&').compare(QString(caption).remove(u'&'), Qt::CaseInsensitive) == 0;
}

} // namespace

TSheetCommands::TEntries TSheetCommands::Add(QWidget &window, QMenu &file, QAction *before)
{
    TEntries entries;
    entries.Print = Entry(file, before, QCoreApplication::translate("TSheetCommands", "&Print Fitting Sheet…"),
                          "PrintFittingSheet1");
    entries.Export = Entry(file, before, QCoreApplication::translate("TSheetCommands", "Expor&t Fitting Sheet as PDF…"),
                           "ExportFittingSheet1");
    if (entries.Print->shortcut().isEmpty())
        entries.Print->setShortcut(QKeySequence::Print);
    // Entry has appended to the end of the menu if `before` is not in it; there is then no place
    // for a separator.
    if (before && !file.actions().contains(before))
        before = nullptr;
    if (before) {
        // Looked up after the entries went in, since they shift `before` down. The check above it
        // avoids a second separator when both entries were there already.
        const int at = int(file.actions().indexOf(before));
        if (at > 0 && !file.actions().at(at - 1)->isSeparator())
            file.insertSeparator(before);
    }
    // Each call of Add connects anew: called twice for one menu, it would run a command twice per
    // click.
    QObject::connect(entries.Print, &QAction::triggered, &window, [&window] { Print(window); });
    QObject::connect(entries.Export, &QAction::triggered, &window, [&window] { Export(window); });
    return entries;
}

QAction *TSheetCommands::Entry(QMenu &file, QAction *before, const QString &caption, const char *objectName)
{
    for (QAction *entry : file.actions())
        if (SameCaption(entry->text(), caption))
            return entry;
    auto *entry = new QAction(caption, &file);
    entry->setObjectName(QLatin1String(objectName));
    file.insertAction(before, entry);
    return entry;
}

void TSheetCommands::Print(QWidget &window)
{
    QPrinter printer(QPrinter::HighResolution);
    TSheetWriter::PreparePrinter(window, printer);
    QPrintDialog dialog(&printer, &window);
    dialog.setWindowTitle(QCoreApplication::translate("TSheetCommands", "Print Fitting Sheet"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    ShowFailure(window, TSheetWriter::Print(window, printer));
}

void TSheetCommands::Export(QWidget &window)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = TSheetExport::ChooseFile(&window, folder, TSheetWriter::DefaultFileName(window));
    if (!path.isEmpty() && ExportTo(window, path))
        TSheetExport::ConfirmSaved(&window, path);
}

bool TSheetCommands::ExportTo(QWidget &window, const QString &path)
{
    const QString failure = TSheetWriter::WritePdf(window, path);
    ShowFailure(window, failure);
    return failure.isEmpty();
}

void TSheetCommands::ShowFailure(QWidget &window, const QString &failure)
{
    if (!failure.isEmpty())
        TMessageBox::Show(failure, window.windowTitle(), MB_OK | MB_ICONERROR);
}
