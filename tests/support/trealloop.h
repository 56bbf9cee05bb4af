#pragma once

#include <functional>

// Runs a real, blocking event loop until `done` holds or the time is up.
// QTest's waits only process events without ever blocking, so the idle
// event (raised when the loop is about to block) needs this.
class TRealLoop {
public:
    static bool RunUntil(const std::function<bool()> &done, int timeoutMs = 5000);
    static void RunFor(int ms);
};
