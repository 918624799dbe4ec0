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

}  // namespace Ulzo::Events
