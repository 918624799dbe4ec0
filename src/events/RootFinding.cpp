/*
 * Both finders hand back an end whose value is already zero, then keep the root between two points
 * of opposite sign and shrink that bracket. Fast steps are taken only while they stay well inside
 * it, and halving takes over otherwise. They differ in what guides the fast step: earlier values
 * in one, the slope in the other.
 */
#include "events/RootFinding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Ulzo::Events {

double FindRoot(const std::function<double(double)>& f, double a, double b, double fa, double fb, double tolerance) {
    if (fa == 0) return a;
    if (fb == 0) return b;
    // b is the best estimate, a the previous one, c the far side of the bracket.
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    for (int iteration = 0; iteration < 200; ++iteration) {
        // When b and c share a sign the root lies between b and the previous estimate, so c moves
        // there to restore the bracket.
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        // The end with the smaller residual becomes b, since b is what gets returned.
        if (std::abs(fc) < std::abs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = 2 * eps * std::abs(b) + 0.5 * tolerance;
        const double m = 0.5 * (c - b);
        if (std::abs(m) <= tol || fb == 0) return b;
        if (std::abs(e) >= tol && std::abs(fa) > std::abs(fb)) {
            // Inverse quadratic interpolation, or the secant when only two points differ.
            const double s = fb / fa;
            double p;
            double q;
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2 * m * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            // The step is p/q with p made non-negative and q carrying the sign. For values -1 at 0
            // and 3 at 4, the swap leaves b = 0, and p = q = 4/3 moves it by 1, onto the line's
            // root.
            if (p > 0)
                q = -q;
            else
                p = -p;
            // Interpolation must stay within three quarters of the way to c and be under half the
            // step before last; a step away from c makes m * q negative and fails.
            if (2 * p < std::min(3 * m * q - std::abs(tol * q), std::abs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        } else {
            d = m;
            e = m;
        }
        a = b;
        fa = fb;
        // Moving at least tol towards c carries b past a very near root, so the bracket can close.
        b += std::abs(d) > tol ? d : (m > 0 ? tol : -tol);
        fb = f(b);
    }
    return b;
}

double FindRootWithSlope(const std::function<ValueAndSlope(double)>& f, double a, double b, double fa, double fb,
                         double tolerance) {
    if (fa == 0) return a;
    if (fb == 0) return b;
    // `low` is the side where f is negative.
    double low = fa < 0 ? a : b;
    double high = fa < 0 ? b : a;
    double x = a - fa * (b - a) / (fb - fa);
    for (int iteration = 0; iteration < 100; ++iteration) {
        const ValueAndSlope at = f(x);
        if (at.Value == 0) return x;
        (at.Value < 0 ? low : high) = x;
        // A zero slope gives no Newton step; the tests below then choose bisection.
        const double step = at.Slope != 0 ? -at.Value / at.Slope : 0;
        const double next = x + step;
        // A step this short has converged, even where it rounds to x itself.
        if (at.Slope != 0 && std::abs(step) <= 0.5 * tolerance)
            return std::clamp(next, std::min(low, high), std::max(low, high));
        // The product is negative just when next lies strictly between the two, whichever of low
        // and high is the larger.
        const bool inside = at.Slope != 0 && (next - low) * (next - high) < 0;
        x = inside ? next : 0.5 * (low + high);
        if (std::abs(high - low) <= tolerance) return 0.5 * (low + high);
    }
    return x;
}

}  // namespace Ulzo::Events
