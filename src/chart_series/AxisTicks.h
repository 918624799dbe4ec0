#pragma once

#include <string>
#include <vector>

namespace Ulzo::ChartSeries {

struct Tick {
    // Seconds of the study's clock on the time axis, or the plotted value.
    double Position = 0;
    std::string Label;
};

// What the time axis counts in, coarsest last.
enum class TimeTickUnit { Hours, Days, Months, Years };

struct TimeTicks {
    TimeTickUnit Unit = TimeTickUnit::Years;
    // How many units lie between two ticks.
    int Step = 1;
    std::vector<Tick> Ticks;
};

// Calendar ticks over [start, end] (the chart's seconds) at least
// `minimumSpacing` pixels apart on an axis `width` pixels wide: whole years
// ("1987"), months ("Mar 1987"), days ("Mar 05") or hours ("Mar 05 14:00"),
// the finest that keeps them apart.
TimeTicks ChooseTimeTicks(double start, double end, int width, double minimumSpacing);

// Ticks for values over [low, high] on an axis `height` pixels tall, at
// least `minimumSpacing` apart: steps of 1, 2 or 5 times a power of ten, or
// for a modulus steps that divide it (360° in 30s, 45° in 5s or 15s).
std::vector<Tick> ChooseValueTicks(double low, double high, int height, double minimumSpacing, double modulus);

}  // namespace Ulzo::ChartSeries
