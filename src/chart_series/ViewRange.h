#pragma once

namespace Ulzo::ChartSeries {

// The stretch of time a chart shows, always within the study's own: zooming
// and panning stop at its ends, and no zoom goes below the shortest span.
class ViewRange {
public:
    ViewRange() = default;
    // The whole range [first, last] (one instant gets an hour round it);
    // `shortest` is the narrowest span a zoom may reach.
    ViewRange(double first, double last, double shortest);

    double Start() const { return start_; }
    double End() const { return end_; }
    double WholeStart() const { return first_; }
    double WholeEnd() const { return last_; }
    bool IsWhole() const { return start_ == first_ && end_ == last_; }

    // Scales the span by `factor` (below 1 zooms in) keeping `anchor` where it is.
    void ZoomAt(double anchor, double factor);
    // Shows [a, b] (either order), widened to the shortest span.
    void ZoomTo(double a, double b);
    // Moves the span by `seconds`, stopping at the ends.
    void PanBy(double seconds);
    void Reset();

private:
    void Place(double start, double span);

    double first_ = 0;
    double last_ = 1;
    double shortest_ = 1;
    double start_ = 0;
    double end_ = 1;
};

}  // namespace Ulzo::ChartSeries
