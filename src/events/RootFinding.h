#pragma once

#include <functional>

namespace Ulzo::Events {

// Tolerance of every refined instant: a tenth of a second, in days, well
// inside the second the events are promised to.
inline constexpr double RootToleranceDays = 0.1 / 86400;

// Brent's method: the root of `f` in [a, b], where fa and fb (f at a and b)
// differ in sign or one is zero, to within `tolerance`.
double FindRoot(const std::function<double(double)>& f, double a, double b, double fa, double fb,
                double tolerance = RootToleranceDays);

// Newton's method kept inside the bracket (bisecting where a step would
// leave it), for functions that come with their slope: from a secant start a
// crossing of a body's path is within the tolerance after two or three
// evaluations, where Brent's method takes six or seven. `f` returns the value
// and the slope.
struct ValueAndSlope {
    double Value;
    double Slope;
};
double FindRootWithSlope(const std::function<ValueAndSlope(double)>& f, double a, double b, double fa, double fb,
                         double tolerance = RootToleranceDays);

}  // namespace Ulzo::Events
