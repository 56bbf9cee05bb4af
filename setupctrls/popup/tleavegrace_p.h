#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>

// The short while after the pointer left a circle during which the popup it
// opened stays, so that the pointer can cross the photograph to it: content
// shown on hover must itself be reachable by hovering. The grace follows the
// pointer until it is inside the popup (reached), or it has come no nearer
// to the popup for a while or turned away from it (lost).
//
// Where the program cannot know where its windows stand (natively on
// Wayland, where the compositor places them and tells nobody), nearer and
// away mean nothing, nor do screen positions compared across windows: the
// popup says itself whether the pointer is over it, a pointer that keeps
// moving is taken to be on its way, and one that has not moved for a while
// is lost.
class TLeaveGrace : public QObject {
    Q_OBJECT
public:
    // How long a pointer that comes no nearer keeps the popup, in ms.
    static constexpr int Patience = 300;
    // How far the pointer may fall back from the nearest it came, in pixels,
    // before it counts as going elsewhere: a hand's wobble on the way.
    static constexpr int Wobble = 8;

    explicit TLeaveGrace(QObject *parent = nullptr);

    // `target` gives the popup's outer rectangle on the screen, read at each
    // look. Starting again restarts the grace.
    void Start(std::function<QRect()> target, std::function<void()> reached,
               std::function<void()> lost);
    // For a target whose place is not known: `pointerInside` tells whether
    // the pointer is over it, as the target window heard it. An empty one
    // goes back to judging by the rectangle.
    void SetPlacesUnknown(std::function<bool()> pointerInside) { FPointerInside = std::move(pointerInside); }
    // Ends the grace without a verdict.
    void Stop();
    bool Active() const { return FLooks.isActive(); }

private:
    void Look();
    int DistanceToTarget() const;

    QTimer FLooks;
    QElapsedTimer FSinceNearer;
    int FNearest = 0;
    QPoint FLastPointer;
    std::function<bool()> FPointerInside;
    std::function<QRect()> FTarget;
    std::function<void()> FReached;
    std::function<void()> FLost;
};
