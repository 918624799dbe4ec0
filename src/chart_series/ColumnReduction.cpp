/*
 * Turns one body's values into line data for drawing, folded into the modulus and cut where the
 * line goes round. WalkPoints does the geometry for both public functions: it finds the records in
 * the window, folds each value, breaks the line at NaN and inserts a pair of edge points at a
 * wrap. ReduceToColumns feeds the points to a ColumnCollector, which merges them per pixel column,
 * while EveryPointRuns keeps them all. The startsRun flag tells both where a point must not be
 * joined to the one before.
 */
#include "chart_series/ColumnReduction.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Ulzo::ChartSeries {

namespace {

// A point this far outside the window still draws the line that enters it,
// without overflowing a pixel's integer.
constexpr double FarOutside = 1e6;

// fmod keeps the sign of `value`, so negative rests are lifted: -10 with 360 becomes 350. A
// modulus of 0 or less leaves the value unfolded.
double Wrapped(double value, double modulus) {
    if (modulus <= 0) return value;
    const double rest = std::fmod(value, modulus);
    return rest < 0 ? rest + modulus : rest;
}

// Walks the records the window shows, one beyond it on each side, and hands
// every point, and where the line meets an edge, to `take(x, value, retrograde,
// startsRun)`.
template <class Take>
void WalkPoints(const TimeAxis& times, std::span<const float> values, const IndexRuns* retrograde,
                const PlotWindow& window, double modulus, Take take) {
    if (times.Empty()) return;
    std::size_t first = times.LowerBound(window.Start);
    // Without the record before the start, the line would begin inside the window instead of
    // coming in from its edge.
    if (first > 0) --first;
    std::size_t last = times.LowerBound(window.End);
    if (last < times.Size()) ++last;
    std::optional<IndexRuns::Cursor> backwardsAt;
    // The cursor must be asked in rising order, which the loop below does.
    if (retrograde) backwardsAt.emplace(*retrograde, first);
    bool havePrevious = false;
    double previousX = 0;
    double previous = 0;
    const double half = modulus / 2;
    for (std::size_t i = first; i < last; ++i) {
        const float raw = values[i];
        if (std::isnan(raw)) {
            // The next point then starts a new run, so no line is drawn across the gap.
            havePrevious = false;
            continue;
        }
        const double x = std::clamp(window.XOf(times.At(i)), -FarOutside, FarOutside);
        const double value = Wrapped(raw, modulus);
        const bool backwards = backwardsAt && backwardsAt->Contains(i);
        bool startsRun = !havePrevious;
        if (havePrevious && modulus > 0 && std::abs(value - previous) > half) {
            // The true motion is the shorter way round, across an edge.
            const bool upwards = value < previous;
            // From 358 to 2 under 360, the step is 2 + 360 - 358 = 4 and the edge lies 2 away, so
            // the crossing is halfway between the two x. The line leaves at 360 and enters again
            // at 0; a downward wrap swaps the two edges.
            const double step = upwards ? value + modulus - previous : value - modulus - previous;
            const double leave = upwards ? modulus : 0;
            const double crossing = previousX + (x - previousX) * (leave - previous) / step;
            take(crossing, leave, backwards, false);
            take(crossing, modulus - leave, backwards, true);
            // The re-entry point has already begun the run, so this point joins it.
            startsRun = false;
        }
        take(x, value, backwards, startsRun);
        havePrevious = true;
        previousX = x;
        previous = value;
    }
}

// Gathers the points of each column into spans; a column the line wraps in
// twice becomes one filled span.
class ColumnCollector {
public:
    explicit ColumnCollector(double modulus) : modulus_(modulus) {}

    void Take(double x, double value, bool backwards, bool startsRun) {
        const int column = static_cast<int>(std::floor(x));
        const auto v = static_cast<float>(value);
        if (!spans_.empty() && spans_.back().Column == column) {
            ColumnSpan& span = spans_.back();
            // A filled span takes in whatever follows in its column, run starts included.
            if (span.Filled || !startsRun) {
                Extend(span, x, v, backwards);
                return;
            }
            // Counts run starts after the column's first span: the first adds a second span, the
            // next folds them all into a filled one.
            if (++wrapsInColumn_ >= 2) {
                Fill(column, x, v, backwards);
                return;
            }
        } else {
            wrapsInColumn_ = 0;
        }
        spans_.push_back({column, static_cast<float>(x), static_cast<float>(x), v, v, v, v,
                          !startsRun && !spans_.empty(), false, backwards});
    }

    std::vector<ColumnSpan> Take() { return std::move(spans_); }

private:
    static void Extend(ColumnSpan& span, double x, float v, bool backwards) {
        span.XLast = static_cast<float>(x);
        span.Last = v;
        if (!span.Filled) {
            span.Min = std::min(span.Min, v);
            span.Max = std::max(span.Max, v);
        }
        span.Retrograde = span.Retrograde || backwards;
    }

    // The column's spans become one from edge to edge.
    void Fill(int column, double x, float v, bool backwards) {
        auto firstOfColumn = spans_.end();
        while (firstOfColumn != spans_.begin() && std::prev(firstOfColumn)->Column == column) --firstOfColumn;
        // Begins as the column's first span, so XFirst, First and Continues still join it to the
        // column before; Extend then sets the last point.
        ColumnSpan filled = *firstOfColumn;
        for (auto it = firstOfColumn; it != spans_.end(); ++it) filled.Retrograde = filled.Retrograde || it->Retrograde;
        spans_.erase(firstOfColumn, spans_.end());
        filled.Filled = true;
        filled.Min = 0;
        filled.Max = static_cast<float>(modulus_);
        Extend(filled, x, v, backwards);
        spans_.push_back(filled);
    }

    double modulus_;
    std::vector<ColumnSpan> spans_;
    int wrapsInColumn_ = 0;
};

}  // namespace

std::vector<ColumnSpan> ReduceToColumns(const TimeAxis& times, std::span<const float> values,
                                        const IndexRuns& retrograde, const PlotWindow& window,
                                        double modulus) {
    ColumnCollector collector(modulus);
    WalkPoints(times, values, &retrograde, window, modulus,
               [&collector](double x, double value, bool backwards, bool startsRun) {
                   collector.Take(x, value, backwards, startsRun);
               });
    return collector.Take();
}

std::vector<std::vector<PlotPoint>> EveryPointRuns(const TimeAxis& times, std::span<const float> values,
                                                   const PlotWindow& window, double modulus) {
    std::vector<std::vector<PlotPoint>> runs;
    // No retrograde runs are passed, since a PlotPoint carries no direction.
    WalkPoints(times, values, nullptr, window, modulus, [&runs](double x, double value, bool, bool startsRun) {
        if (startsRun || runs.empty()) runs.emplace_back();
        runs.back().push_back({x, value});
    });
    return runs;
}

}  // namespace Ulzo::ChartSeries
