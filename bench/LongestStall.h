#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <functional>

// The longest time the window could not have answered the user, twice: on
// the wall clock, and on the UI thread's own clock, which counts only what
// the UI thread computed between two turns; a machine busy with other work
// stretches the first and not the second.
struct LongestStall {
    double WallMs = 0;
    double UiThreadCpuMs = 0;
};

inline double ThreadCpuMs() {
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Runs the event loop until `done`, then a little longer for what the last
// step queued, timing the gaps between two ticks of a timer that asks to run
// on every turn of the loop.
inline LongestStall LongestStallUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    double lastCpu = ThreadCpuMs();
    LongestStall longest;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double cpu = ThreadCpuMs();
        longest.WallMs = std::max(longest.WallMs, static_cast<double>(now - lastTick) / 1e6);
        longest.UiThreadCpuMs = std::max(longest.UiThreadCpuMs, cpu - lastCpu);
        lastTick = now;
        lastCpu = cpu;
    });
    ticker.start();
    while (!done()) QApplication::processEvents(QEventLoop::AllEvents);
    const qint64 settled = clock.nsecsElapsed() + 50'000'000;
    while (clock.nsecsElapsed() < settled) QApplication::processEvents(QEventLoop::AllEvents);
    return longest;
}

// The wall-clock stall alone, as the benchmarks report it.
inline double LongestStallMs(const std::function<bool()>& done) { return LongestStallUntil(done).WallMs; }
