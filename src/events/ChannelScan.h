#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Ulzo::Events {

// A quantity followed through time, and its rate per day.
struct Reading {
    double Value = 0;
    double Rate = 0;
};
using Channel = std::function<Reading(double julianDayUt)>;

// Levels a channel may cross: each base value, and when Period is above 0
// every base plus any whole number of periods (an angle's 360 degrees).
struct LevelSet {
    std::vector<double> Bases;
    double Period = 0;
};

struct LevelCrossing {
    double JulianDayUt = 0;
    // Which of the bases was crossed.
    size_t Base = 0;
    bool Rising = false;
};

// An instant the channel's rate changes sign.
struct ChannelTurn {
    double JulianDayUt = 0;
    // True when the value rose before the turn and falls after it.
    bool ToFalling = false;
};

// The samples of a scan: Start, Start + Step, ... and End itself last.
struct ScanGrid {
    double Start = 0;
    double End = 0;
    double Step = 1;

    int64_t Intervals() const;
    double At(int64_t index) const;
};

// Walks a channel over a grid and refines, within each interval, the
// instants its rate changes sign and those it crosses a level. An interval
// whose two rates differ in sign is split at the turn, so each part is
// monotonic and meets each level at most once; the grid's step must be short
// enough that the rate cannot change sign twice between two samples.
// `Angular` channels are angles in [0, 360), unwrapped along the way; their
// value may move less than 180 degrees per step.
class ChannelScan {
public:
    using Tick = std::function<void()>;

    ChannelScan(Channel channel, bool angular, ScanGrid grid, Tick tick = {});

    // Either output may be null when not wanted. A crossing or turn lies in
    // [Start, End].
    void Run(const LevelSet& levels, std::vector<LevelCrossing>* crossings, std::vector<ChannelTurn>* turns);

private:
    struct Point {
        double JulianDayUt;
        double Raw;        // the channel's value
        double Unwrapped;  // continuous along the scan
        double Rate;
    };
    Point Sample(double julianDayUt, const Point& near) const;
    double UnwrappedFrom(const Point& near, double raw) const;
    void CrossingsWithin(const Point& a, const Point& b, const LevelSet& levels,
                         std::vector<LevelCrossing>& crossings) const;

    Channel channel_;
    bool angular_;
    ScanGrid grid_;
    Tick tick_;
};

}  // namespace Ulzo::Events
