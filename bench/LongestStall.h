#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>

// Runs the event loop until `done`, then a little longer for what the last
// step queued, and gives the longest gap in milliseconds between two ticks
// of a timer that asks to run on every turn of the loop: the longest time
// the window could not have answered the user.
inline double LongestStallMs(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    ticker.start();
    while (!done()) QApplication::processEvents(QEventLoop::AllEvents);
    const qint64 settled = clock.nsecsElapsed() + 50'000'000;
    while (clock.nsecsElapsed() < settled) QApplication::processEvents(QEventLoop::AllEvents);
    return static_cast<double>(longest) / 1e6;
}
