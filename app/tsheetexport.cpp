#include "tsheetexport.h"

#include "tmessagebox.h"
#include "tspokennotice.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace {
const QString DialogTitle = QStringLiteral("Export Fitting Sheet as PDF");
}

QString TSheetExport::ReplaceQuestion(const QString &path)
{
    return QStringLiteral("%1 already exists. Do you want to replace it?")
        .arg(QFileInfo(path).fileName());
}

QString TSheetExport::SavedNotice(const QString &path)
{
    return QStringLiteral("Saved %1").arg(QFileInfo(path).fileName());
}

// Qt's own question box is not heard by screen readers beyond its buttons:
// the dialog's check is left out and the question asked here.
QString TSheetExport::ChooseFile(QWidget *parent, const QString &folder, const QString &fileName)
{
    QString chosen = QDir(folder).filePath(fileName);
    for (;;) {
        QFileDialog dialog(parent, DialogTitle, folder, QStringLiteral("PDF documents (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(chosen);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        chosen = dialog.selectedFiles().constFirst();
        if (!QFileInfo::exists(chosen)
            || TMessageBox::Show(ReplaceQuestion(chosen), DialogTitle,
                                 MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
                == IDYES)
            return chosen;
    }
}

// A status bar only once there is something to say, with the window grown
// by its height so that the board keeps its room.
void TSheetExport::ConfirmSaved(QMainWindow *window, const QString &path)
{
    const QString notice = SavedNotice(path);
    if (!window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        QStatusBar *bar = window->statusBar();
        window->resize(window->width(), window->height() + bar->sizeHint().height());
    }
    window->statusBar()->showMessage(notice);
    SayWhenActive(window, notice);
}

// A screen reader passes over what a window says before it is active
// again, as it is not yet just after the save dialog closed.
void TSheetExport::SayWhenActive(QMainWindow *window, const QString &notice)
{
    if (QApplication::activeWindow() == window) {
        TSpokenNotice::Say(window, notice);
        return;
    }
    auto *once = new QObject(window);
    QObject::connect(qApp, &QApplication::focusChanged, once, [window, notice, once](QWidget *, QWidget *to) {
        if (!to || to->window() != window)
            return;
        once->deleteLater();
        TSpokenNotice::Say(window, notice);
    });
}
