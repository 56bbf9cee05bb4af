#include "tboardrunner.h"

#include "tapplication.h"
#include "tboardcheck.h"
#include "tboardformfile.h"
#include "tboardimage.h"
#include "tboardloader.h"
#include "tformloading.h"
#include "tformrejected.h"
#include "tscreen_p.h"
#include "tsetupsupporter.h"
#include "tstandardmenus.h"
#include "tsupportercomponent.h"
#include "ttranslations_p.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QTranslator>
#include <stdexcept>

namespace {

bool AnyError(const QList<TFinding> &findings)
{
    return std::any_of(findings.begin(), findings.end(), [](const TFinding &finding) { return finding.IsError(); });
}

} // namespace

TBoardRunner::TBoardRunner(const QString &formPath)
{
    InstallFormTranslation(formPath);
    TBoardLoader loader;
    const TBoardFormFile form(formPath, loader);
    FFindings = form.Findings();
    if (form.HasErrors())
        throw TFormRejected(FFindings);
    Load(form, loader, formPath);
    if (TApplication *application = TApplication::Instance())
        application->SetMainForm(FWindow.get());
    TFormLoading::Finish(FWindow.get());
    for (const TFinding &finding : TBoardCheck::Check(FWindow.get()))
        FFindings.append(form.Located(finding));
    if (AnyError(FFindings))
        throw TFormRejected(FFindings);
    BuildSupporter();
    if (auto *mainWindow = qobject_cast<QMainWindow *>(FWindow.get()))
        TStandardMenus::Add(*mainWindow, FSupporter);
    FWindow->installEventFilter(this);
    // A window deleted by someone else is no longer the runner's to delete.
    connect(FWindow.get(), &QObject::destroyed, this, [this] { (void)FWindow.release(); });
}

TBoardRunner::~TBoardRunner()
{
    // The window is deleted with the runner's members, when the runner is
    // no longer whole: its last events must not reach the runner's filter.
    if (FWindow) {
        disconnect(FWindow.get(), nullptr, this, nullptr);
        FWindow->removeEventFilter(this);
    }
}

TSetupSupporter *TBoardRunner::Supporter() const
{
    return FSupporter;
}

QStringList TBoardRunner::Warnings() const
{
    QStringList lines;
    for (const TFinding &finding : FFindings)
        lines.append(finding.Text());
    return lines;
}

// A form's texts in the user's language come from FORM_<language>.qm
// beside it (velta4_de.qm for velta4.ui), made by lupdate and lrelease
// from the form itself; without one the form speaks as it was drawn.
void TBoardRunner::InstallFormTranslation(const QString &formPath)
{
    const QFileInfo form(formPath);
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    // Held by the runner, so that a rejected form takes its texts along.
    FFormTranslation.reset(TTranslations::InstallFrom(application, form.completeBaseName(), {form.absolutePath()}));
    if (FFormTranslation)
        FFormTranslation->setParent(nullptr);
}

void TBoardRunner::Load(const TBoardFormFile &form, TBoardLoader &loader, const QString &formPath)
{
    QByteArray contents = form.Contents();
    QBuffer buffer(&contents);
    buffer.open(QIODevice::ReadOnly);
    // Qt's own pictures and icons in the form are found beside it, too.
    loader.setWorkingDirectory(QFileInfo(formPath).absoluteDir());
    FWindow.reset(loader.load(&buffer));
    if (!FWindow) {
        TFinding failure = TFinding::MakeError(QString(), QString(), loader.errorString());
        failure.SetFile(formPath);
        throw TFormRejected({failure});
    }
    RequirePhotographs(formPath);
}

// A board is fitted by its photograph: one that the picture panel could
// not show (its reason is already on standard error) stops the board.
void TBoardRunner::RequirePhotographs(const QString &formPath) const
{
    for (const TBoardImage *image : FWindow->findChildren<TBoardImage *>()) {
        if (image->PictureSource().isEmpty() || image->Picture().HasGraphic())
            continue;
        TFinding failure = TFinding::MakeError(image->objectName(), QStringLiteral("Picture"),
                                               QStringLiteral("%1.Picture: the photograph %2 cannot be shown")
                                                   .arg(image->objectName(), image->PictureSource()));
        failure.SetFile(formPath);
        throw TFormRejected({failure});
    }
}

void TBoardRunner::BuildSupporter()
{
    const auto *component = FWindow->findChild<TSupporterComponent *>();
    FSupporter = component ? component->Supporter() : nullptr;
    TApplication *application = TApplication::Instance();
    if (!FSupporter || !application)
        return;
    // The supporter unhooks itself at the first idle moment; a window
    // closed before then takes its supporter along, and the hook with it.
    application->SetOnIdle([supporter = FSupporter](TApplication *sender, bool &done) {
        if (supporter)
            supporter->ApplicationIdle(sender, done);
        else
            sender->SetOnIdle({});
    });
}

void TBoardRunner::Show()
{
    // Windows built in code (popups, the supporter's windows) take the
    // default font: make it the one the panels were laid out in.
    QApplication::setFont(FWindow->font());
    const QSize screen = TScreen::Size();
    FWindow->move((screen.width() - FWindow->width()) / 2, (screen.height() - FWindow->height()) / 2);
    FWindow->showMaximized();
}

bool TBoardRunner::eventFilter(QObject *watched, QEvent *event)
{
    // As the program does: exit, not quit, which a popup's refused close
    // would call off.
    if (watched == FWindow.get() && event->type() == QEvent::Close)
        QCoreApplication::exit(0);
    return QObject::eventFilter(watched, event);
}
