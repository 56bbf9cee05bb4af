#include "tmainform.h"

#include "tapplication.h"
#include "tboarddefinition.h"

#include <QCloseEvent>
#include <QCoreApplication>

TMainForm::TMainForm()
{
    if (TApplication *application = TApplication::Instance(); application && !application->MainForm())
        application->SetMainForm(this);
    setCentralWidget(new QWidget(this));
    TBoardDefinition::Load(*this);
    FormCreate();
}

QWidget *TMainForm::ClientArea() const
{
    return centralWidget();
}

void TMainForm::FormCreate()
{
}

void TMainForm::Exit2Click(QObject *)
{
    close();
}

void TMainForm::Howtousethisprogram1Click(QObject *)
{
}

void TMainForm::TechnicalSupport1Click(QObject *)
{
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, also while popups and the
    // supporter's windows are still on screen.
    event->accept();
    QCoreApplication::quit();
}
