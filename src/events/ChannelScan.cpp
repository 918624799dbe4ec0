/*
 * Walks a channel along a time grid and pins down the instants where its rate changes sign or its
 * value crosses a level. Each sample is unwrapped from the one before it, so an angle runs on past
 * 360 instead of jumping back. An interval that holds a turn is split there before levels are
 * looked for, and root finding then refines each bracketed instant.
 */
#include "events/ChannelScan.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/ZodiacMath.h"
#include "events/RootFinding.h"

namespace Ulzo::Events {

using Ulzo::EphemerisEngine::ZodiacMath;

int64_t ScanGrid::Intervals() const {
    // Written as a negation so that a NaN bound also gives no intervals.
    if (!(End > Start)) return 0;
    // Rounding up makes the last interval the short one: from 0 to 10 in steps of 3 there are 4
    // intervals, and At(4) is cut from 12 to 10.
    return static_cast<int64_t>(std::ceil((End - Start) / Step));
}

double ScanGrid::At(int64_t index) const {
    // Each instant from the start, so rounding does not drift along the scan.
    return std::min(End, Start + static_cast<double>(index) * Step);
}

ChannelScan::ChannelScan(Channel channel, bool angular, ScanGrid grid, Tick tick)
    : channel_(std::move(channel)), angular_(angular), grid_(grid), tick_(std::move(tick)) {}

double ChannelScan::UnwrappedFrom(const Point& near, double raw) const {
    // The signed travel from the nearby sample is added to its unwrapped value, so going from 359
    // to 1 gives 361 rather than a fall of 358.
    return angular_ ? near.Unwrapped + ZodiacMath::Travel(near.Raw, raw) : raw;
}

ChannelScan::Point ChannelScan::Sample(double julianDayUt, const Point& near) const {
    const Reading reading = channel_(julianDayUt);
    return {julianDayUt, reading.Value, UnwrappedFrom(near, reading.Value), reading.Rate};
}

void ChannelScan::Run(const LevelSet& levels, std::vector<LevelCrossing>* crossings, std::vector<ChannelTurn>* turns) {
    const int64_t intervals = grid_.Intervals();
    if (intervals == 0) return;
    const Reading first = channel_(grid_.Start);
    Point previous{grid_.Start, first.Value, first.Value, first.Rate};
    for (int64_t i = 1; i <= intervals; ++i) {
        const Point next = Sample(grid_.At(i), previous);
        // A rate of exactly 0 counts as not negative. Rates of 1, 0, 1 therefore make no turn,
        // while 0 followed by -1 does.
        if ((previous.Rate < 0) != (next.Rate < 0)) {
            const double at = FindRoot([this](double t) { return channel_(t).Rate; }, previous.JulianDayUt,
                                       next.JulianDayUt, previous.Rate, next.Rate);
            // The turn is found even when only crossings are wanted, because a value that rises
            // and falls back within one interval could cross a level twice with both ends on the
            // same side of it.
            const Point turn = Sample(at, previous);
            if (turns) turns->push_back({at, previous.Rate >= 0});
            if (crossings) {
                CrossingsWithin(previous, turn, levels, *crossings);
                CrossingsWithin(turn, next, levels, *crossings);
            }
        } else if (crossings) {
            CrossingsWithin(previous, next, levels, *crossings);
        }
        previous = next;
        if (tick_) tick_();
    }
}

void ChannelScan::CrossingsWithin(const Point& a, const Point& b, const LevelSet& levels,
                                  std::vector<LevelCrossing>& crossings) const {
    if (a.Unwrapped == b.Unwrapped) return;
    const bool rising = b.Unwrapped > a.Unwrapped;
    // A level met exactly at a sample belongs to the interval that ends there.
    const double low = rising ? a.Unwrapped : b.Unwrapped;
    const double high = rising ? b.Unwrapped : a.Unwrapped;
    const auto consider = [&](size_t base, double level) {
        // The earlier end is left out and the later one kept in both directions. With samples at
        // 29, 30 and 31, level 30 is found in the first interval and not again in the second.
        const bool inside = rising ? (level > low && level <= high) : (level >= low && level < high);
        if (!inside) return;
        const auto offset = [&](double t) {
            const Reading reading = channel_(t);
            // The reading is unwrapped from the interval's start, so the offset stays continuous
            // across 360 and its end values match those passed to the root finder.
            return ValueAndSlope{UnwrappedFrom(a, reading.Value) - level, reading.Rate};
        };
        const double at =
            FindRootWithSlope(offset, a.JulianDayUt, b.JulianDayUt, a.Unwrapped - level, b.Unwrapped - level);
        crossings.push_back({at, base, rising});
    };
    for (size_t base = 0; base < levels.Bases.size(); ++base) {
        if (levels.Period <= 0) {
            consider(base, levels.Bases[base]);
            continue;
        }
        // Starts at the highest repeat of the base at or below the low end; consider drops it if
        // it lies outside. Between 355 and 365, base 0 starts at 0, which is rejected, and then
        // 360 is accepted.
        const double first =
            levels.Bases[base] + levels.Period * std::floor((low - levels.Bases[base]) / levels.Period);
        for (double level = first; level <= high; level += levels.Period) consider(base, level);
    }
}

}  // namespace Ulzo::Events
