#include "tsheetexport_p.h"

#include "tmessagebox_p.h"
#include "tspokennotice_p.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

namespace {
constexpr int SettleTime = 700; // ms for a screen reader to tell the window

QString DialogTitle()
{
    return QCoreApplication::translate("TSheetExport", "Export Fitting Sheet as PDF");
}

} // namespace

QString TSheetExport::ReplaceQuestion(const QString &path)
{
    return QCoreApplication::translate("TSheetExport", "%1 already exists. Do you want to replace it?")
        .arg(QFileInfo(path).fileName());
}

QString TSheetExport::SavedNotice(const QString &path)
{
    return QCoreApplication::translate("TSheetExport", "Saved %1").arg(QFileInfo(path).fileName());
}

// Qt's own question box is not heard by screen readers beyond its buttons:
// the dialog's check is left out and the question asked here.
QString TSheetExport::ChooseFile(QWidget *parent, const QString &folder, const QString &fileName)
{
    QString chosen = QDir(folder).filePath(fileName);
    for (;;) {
        QFileDialog dialog(parent, DialogTitle(), folder,
                           QCoreApplication::translate("TSheetExport", "PDF documents (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(chosen);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        chosen = dialog.selectedFiles().constFirst();
        if (!QFileInfo::exists(chosen)
            || TMessageBox::Show(ReplaceQuestion(chosen), DialogTitle(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
                == IDYES)
            return chosen;
    }
}

void TSheetExport::ConfirmSaved(QWidget *window, const QString &path)
{
    const QString notice = SavedNotice(path);
    ShowInStatusBar(window, notice);
    SayWhenActive(window, notice);
}

// A status bar only once there is something to say, with the window grown
// by its height so that the board keeps its room. A window with no place
// for a bar has the notice spoken only.
void TSheetExport::ShowInStatusBar(QWidget *window, const QString &notice)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    if (!mainWindow)
        return;
    if (!mainWindow->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        QStatusBar *bar = mainWindow->statusBar();
        mainWindow->resize(mainWindow->width(), mainWindow->height() + bar->sizeHint().height());
    }
    mainWindow->statusBar()->showMessage(notice);
}

// A screen reader drops what a window says while it is making that window
// active again, as it does just after the save dialog closed: the notice
// waits for the window to be active and for the reader to have told it.
void TSheetExport::SayWhenActive(QWidget *window, const QString &notice)
{
    const auto say = [window, notice] {
        QTimer::singleShot(SettleTime, window, [window, notice] { TSpokenNotice::Say(window, notice); });
    };
    if (QApplication::activeWindow() == window) {
        say();
        return;
    }
    auto *once = new QObject(window);
    QObject::connect(qApp, &QApplication::focusChanged, once, [window, say, once](QWidget *, QWidget *to) {
        if (!to || to->window() != window)
            return;
        once->deleteLater();
        say();
    });
}
