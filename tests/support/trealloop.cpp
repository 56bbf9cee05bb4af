/*
 * Blocks in a real event loop until a condition polled every 5 ms holds or time runs out.
 */
#include "trealloop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

bool TRealLoop::RunUntil(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    poll.start(5);
    // A condition that already holds must not wait for the first poll.
    if (!done())
        loop.exec();
    return done();
}

void TRealLoop::RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
