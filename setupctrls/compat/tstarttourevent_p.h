#pragma once

#include <QEvent>
#include <cstdint>

// The start-tour message: the help window's Start button sends it
// synchronously to the picture panel, which opens its first highlight.
// Number 1186 is the first user message number 1024 plus 162.
class TStartTourEvent : public QEvent {
public:
    static constexpr int WM_STARTTOUR = 1186;
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(WM_STARTTOUR);

    TStartTourEvent(std::intptr_t wParam = 0, std::intptr_t lParam = 0)
        : QEvent(EventType), WParam(wParam), LParam(lParam) {}

    const std::intptr_t WParam;
    const std::intptr_t LParam;
};
