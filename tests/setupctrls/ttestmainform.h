#pragma once

#include "tapplication.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// A main window as the supporter finds it in a settings program: a client
// area and a menu bar with a file and a help menu. It is the application's
// main form while it lives.
class TTestMainForm : public QMainWindow {
public:
    explicit TTestMainForm(const QString &fileCaption = "&File")
        : FPrevious(TApplication::Instance()->MainForm())
    {
        setCentralWidget(new QWidget(this));
        FileMenu = menuBar()->addMenu(fileCaption);
        FileMenu->addAction("&Exit");
        menuBar()->addMenu("&Help");
        resize(800, 560);
        TApplication::Instance()->SetMainForm(this);
    }
    ~TTestMainForm() override { TApplication::Instance()->SetMainForm(FPrevious); }

    QWidget *ClientArea() const { return centralWidget(); }
    QMenu *FileMenu = nullptr;

private:
    QWidget *FPrevious;
};
