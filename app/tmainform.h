#pragma once

#include <QMainWindow>

class QAction;
class QMenu;
class QMenuBar;
class TBoardImage;

// The program's one main window. Its components come from the board
// definition; its handlers are named after the component and the event and
// receive the control that raised it.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm();

    // The client area: every control of the board definition lives here.
    QWidget *ClientArea() const;

    TBoardImage *BoardImage1 = nullptr;
    QMenuBar *MainMenu1 = nullptr;

    void FormCreate();
    void Exit2Click(QObject *sender);
    void Howtousethisprogram1Click(QObject *sender);
    void TechnicalSupport1Click(QObject *sender);

protected:
    void closeEvent(QCloseEvent *event) override;
};
