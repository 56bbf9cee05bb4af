#include "tapplication.h"
#include "tboardcommandline_p.h"
#include "tcommandline.h"
#include "theadlessplatform_p.h"
#include "tmainform.h"
#include "tmessagebox_p.h"
#include "ttranslations_p.h"

#include <QIcon>
#include <QTextStream>
#include <exception>

int main(int argc, char *argv[])
{
    THeadlessPlatform::Choose(argc, argv);
    TApplication application(argc, argv);
    application.setApplicationVersion(QStringLiteral(KORVA9_VERSION));
    application.setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    QTextStream out(stdout), errors(stderr);
    TTranslations::Install(&application, {QStringLiteral("korva9-setup")});
    try {
        TMainForm mainForm;
        // Windows built in code (popups, the supporter's windows) take the
        // default font; make it the window font the panels were laid out
        // in, so that a panel reads the same in its popup.
        application.setFont(mainForm.font());
        TBoardCommandLine commandLine(mainForm, application.arguments(), out, errors,
                                      TCommandLine::Extras(mainForm));
        if (const std::optional<int> status = commandLine.Run())
            return *status;
        mainForm.showMaximized();
        return application.exec();
    } catch (const std::exception &error) {
        // Without its board definition the program has nothing to show.
        TMessageBox::Show(QCoreApplication::translate("main", "The settings program could not start:\n%1")
                              .arg(QString::fromUtf8(error.what())),
                          QCoreApplication::translate("main", "Setup"), MB_OK | MB_ICONERROR);
        return 1;
    }
}
