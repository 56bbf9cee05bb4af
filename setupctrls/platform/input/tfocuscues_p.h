#pragma once

#include <QObject>

// Whether keyboard focus cues (the dotted ring on a focused control) are
// shown: once the user moves the focus with Tab or an arrow key, until the
// next mouse click. Focus that Qt moves by itself (a focused control was
// hidden) or that a click gave shows no cue, so drawings stay as drawn.
class TFocusCues : public QObject {
    Q_OBJECT
public:
    // Starts watching the application's keys and clicks; later calls do
    // nothing.
    static void Watch();
    static bool Visible();
    // A key pressed on a control shows that the keyboard is in use.
    static void Show();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TFocusCues(QObject *parent);
    void SetVisible(bool visible);

    static TFocusCues *FInstance;
    bool FVisible = false;
};
