/*
 * Polls the pointer on a repeating timer until one of two callbacks, reached or lost, gives the
 * verdict. Start stores both and sets the baselines that Look compares against. Look asks the
 * pointer-inside test if one is set, and otherwise measures the distance to the target rectangle.
 */
#include "tleavegrace_p.h"

#include "tscreen_p.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LookInterval = 20; // ms between looks at the pointer

int Distance(QPoint point, const QRect &rect)
{
    // QRect's right and bottom still lie inside, so only a point in the rectangle gets 0: for x
    // from 100 to 199, 199 gives 0 and 202 gives 3.
    const int dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const int dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return int(std::lround(std::hypot(dx, dy)));
}

} // namespace

TLeaveGrace::TLeaveGrace(QObject *parent)
    : QObject(parent)
{
    FLooks.setInterval(LookInterval);
    connect(&FLooks, &QTimer::timeout, this, &TLeaveGrace::Look);
}

void TLeaveGrace::Start(std::function<QRect()> target, std::function<void()> reached,
                        std::function<void()> lost)
{
    FTarget = std::move(target);
    FReached = std::move(reached);
    FLost = std::move(lost);
    // Calls FTarget, so it must come after the assignment above.
    FNearest = DistanceToTarget();
    FLastPointer = TScreen::CursorPos();
    FSinceNearer.start();
    FLooks.start();
}

void TLeaveGrace::Stop()
{
    FLooks.stop();
}

int TLeaveGrace::DistanceToTarget() const
{
    return Distance(TScreen::CursorPos(), FTarget());
}

// The verdict is given after the timer stopped, so that what it runs may
// start a new grace.
void TLeaveGrace::Look()
{
    if (FPointerInside) {
        if (FPointerInside()) {
            FLooks.stop();
            FReached();
            return;
        }
        const QPoint pointer = TScreen::CursorPos();
        if (pointer != FLastPointer) {
            FLastPointer = pointer;
            FSinceNearer.restart();
        } else if (FSinceNearer.elapsed() >= Patience) {
            FLooks.stop();
            FLost();
        }
        return;
    }
    const int distance = DistanceToTarget();
    if (distance == 0) {
        FLooks.stop();
        FReached();
        return;
    }
    if (distance < FNearest) {
        FNearest = distance;
        FSinceNearer.restart();
        return;
    }
    // With a nearest of 40, a distance of 48 is tolerated and 49 loses at once; hovering between
    // them does not renew the patience.
    if (distance > FNearest + Wobble || FSinceNearer.elapsed() >= Patience) {
        FLooks.stop();
        FLost();
    }
}
