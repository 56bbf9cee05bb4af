#pragma once

#include "tsupportform_p.h"

#include <QSize>

class QLabel;
class QPushButton;
class QScreen;
class QTextEdit;

// The help window: a heading, the help text and a Start button that begins
// the tour of the board. It opens centred over the main window, sized for
// the screen it is on.
class THelpForm : public TSupportForm {
    Q_OBJECT
public:
    explicit THelpForm(QWidget *owner);

    QTextEdit *HelpRich = nullptr;
    QLabel *HelpLabel = nullptr;
    QPushButton *StartButton = nullptr;

    // Loads the help text, an RTF document, replacing what was there.
    void SetHelpText(const QString &rtf);
    // Hides the window and starts the tour on the main window's picture panel.
    void StartButtonClick(QObject *sender);

    // The client size for a screen: larger screens give a larger text area,
    // never a smaller one; the fonts keep their size.
    static QSize ScaledClientSize(QSize clientSize, QSize screenSize);
    // The client size on a monitor: scaled for its size in device pixels,
    // within its work area, never below the fitted size.
    static QSize ClientSizeOn(QSize clientSize, const QScreen *screen);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();
    void LayOut();
    void CenterOverMainForm();

    bool FPlaced = false;
    bool FHiddenWithOwner = false; // taken off the screen with the minimised main window
    QSize FFittedSize; // the client size that fits the controls
};
