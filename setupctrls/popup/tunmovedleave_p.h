#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// A leave of a circle that the pointer did not make: the circle lost the
// pointer while the pointer still lies on it. A Wayland compositor does so
// as it maps the popup wherever it chooses, or moves the pointer focus to
// the frame it puts around the popup, and hands the pointer back later; a
// window manager does so when a window opens above the circle. Such a leave
// tells nothing of where the user is going. This waits for the pointer to
// show up again over one of the program's windows and says where: that,
// not the leave, decides what the popup does.
class TUnmovedLeave : public QObject {
    Q_OBJECT
public:
    explicit TUnmovedLeave(QObject *parent = nullptr);

    // `seen` hears of the first pointer event that reaches a widget from
    // now on (an enter, a move, a press): the widget and the screen
    // position, once that event has been delivered. Starting again starts
    // the wait anew.
    void Start(std::function<void(const QWidget *, QPoint)> seen);
    // Ends the wait without a word, also after the event was seen and
    // before `seen` heard of it.
    void Stop();
    bool Active() const { return FWatching || FTelling; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StopWatching();

    bool FWatching = false;
    bool FTelling = false; // an event was seen, `seen` is yet to hear of it
    std::function<void(const QWidget *, QPoint)> FSeen;
};
