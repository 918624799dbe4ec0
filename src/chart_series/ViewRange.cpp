/*
 * Keeps the span shown inside the whole range: zooms and pans work out a start and a span, and
 * Place limits both before storing them.
 */
#include "chart_series/ViewRange.h"

#include <algorithm>
#include <utility>

namespace Ulzo::ChartSeries {

namespace {
constexpr double HalfHour = 1800;
}

ViewRange::ViewRange(double first, double last, double shortest) : first_(first), last_(last) {
    if (!(last_ > first_)) {
        first_ -= HalfHour;
        last_ += HalfHour;
    }
    // A shortest span above the whole one is cut to it, so the bounds in ZoomAt do not cross.
    shortest_ = std::clamp(shortest, 1e-3, last_ - first_);
    Reset();
}

void ViewRange::Place(double start, double span) {
    if (span >= last_ - first_) return Reset();
    span = std::max(span, shortest_);
    start_ = std::clamp(start, first_, last_ - span);
    // The sum may round past the end by an ulp.
    end_ = std::min(start_ + span, last_);
}

void ViewRange::ZoomAt(double anchor, double factor) {
    if (!(factor > 0)) return;
    anchor = std::clamp(anchor, start_, end_);
    const double oldSpan = end_ - start_;
    const double span = std::clamp(oldSpan * factor, shortest_, last_ - first_);
    // The anchor keeps its share of the span: with 0 to 100 shown, anchor 25 and factor 0.8, the
    // start is 25 - 25 * 80 / 100 = 5.
    Place(anchor - (anchor - start_) * span / oldSpan, span);
}

void ViewRange::ZoomTo(double a, double b) {
    if (a > b) std::swap(a, b);
    const double span = std::max(b - a, shortest_);
    Place((a + b) / 2 - span / 2, span);
}

void ViewRange::PanBy(double seconds) { Place(start_ + seconds, end_ - start_); }

void ViewRange::Reset() {
    start_ = first_;
    end_ = last_;
}

}  // namespace Ulzo::ChartSeries
