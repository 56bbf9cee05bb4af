#pragma once

#include <QMainWindow>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenuBar;
class TBoardHighlight;
class TBoardImage;
class TSetupSupporter;
class TThreeJumper;
class TTwoJumper;

// The program's one main window. Its components come from the board
// definition; its handlers are named after the component and the event and
// receive the control that raised it. Each drop-down list and the jumper
// drawings of its group stay in step, in both directions: through the form's
// link of list and jumpers, and through the handlers where the board's
// rules go beyond that link.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Without the create event the window stays as the board definition
    // left it, for looking at the definition alone.
    explicit TMainForm(bool runCreateEvent = true);

    // The client area: every control of the board definition lives here.
    QWidget *ClientArea() const;
    // Restored, the client area below the menu bar has this size. The frame
    // stays resizable: X11 window managers take a window whose least and
    // largest sizes agree as one that cannot be maximised either, and the
    // user could not get the maximised board back.
    void SetRestoredClientSize(QSize size);

    TSetupSupporter *SetSup = nullptr;
    TBoardImage *BoardImage1 = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    TBoardHighlight *ModeHighlight = nullptr;

    QComboBox *ModeCombo = nullptr;
    QCheckBox *TermCheck = nullptr;
    TTwoJumper *RS232JumperA = nullptr;
    TTwoJumper *RS232JumperB = nullptr;
    TTwoJumper *RS232JumperC = nullptr;
    TTwoJumper *RS422JumperA = nullptr;
    TTwoJumper *RS422JumperB = nullptr;
    TTwoJumper *TwoWireJumperA = nullptr;
    TTwoJumper *TwoWireJumperB = nullptr;
    TTwoJumper *RS485JumperA = nullptr;
    TTwoJumper *RS485JumperB = nullptr;
    TTwoJumper *RS485JumperC = nullptr;
    TTwoJumper *RS485JumperD = nullptr;
    TTwoJumper *TermJumper = nullptr;

    QComboBox *VIOCombo = nullptr;
    TThreeJumper *VIOJumper = nullptr;
    QLabel *VIOWarningLabel = nullptr;

    QAction *PrintFittingSheet1 = nullptr;
    QAction *ExportFittingSheet1 = nullptr;

    void FormCreate();
    void Exit2Click(QObject *sender);
    void Howtousethisprogram1Click(QObject *sender);
    void TechnicalSupport1Click(QObject *sender);
    void PrintFittingSheet1Click(QObject *sender);
    void ExportFittingSheet1Click(QObject *sender);
    // Writes the fitting sheet to `path`; a failure is shown in a message
    // box. Returns whether the file was written.
    bool ExportFittingSheet(const QString &path);

    // The RS-232, RS-422 and RS-485 jumpers and the voltage jumper follow
    // their lists through the form (their panels' List); these handlers do
    // what that generic link cannot: the two-wire pair, whose opening click
    // leads to the four-wire mode, and the termination, which follows the
    // check box.
    void ModeComboChange(QObject *sender);
    void TwoWireJumperClick(QObject *sender);
    void TermCheckClick(QObject *sender);
    void TermJumperClick(QObject *sender);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Mode list entries; bit 1 (the value 2) marks the RS-485 modes.
    enum TMode { mdRS232, mdRS422, mdTwoWire, mdFourWire };
    static bool IsRS485(int mode) { return mode == mdTwoWire || mode == mdFourWire; }

    void AddFittingSheetCommands();
    void SelectMode(int mode);
    void NameListsForAssistiveTechnology();
    static void NameList(QComboBox *list, const QString &objectName, const QString &name);
    static bool ClosedOf(QObject *sender);

};
