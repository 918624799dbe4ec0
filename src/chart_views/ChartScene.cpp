/*
 * Reduces a scene to per-column spans for a plot of the given width and works out the value range
 * its vertical axis covers.
 */
#include "chart_views/ChartScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ulzo::ChartViews {

namespace {
// The share of the value range left free above and below the lines.
constexpr double ValuePadding = 0.04;
}  // namespace

ReducedChart ReducedChart::Reduce(const ChartScene& scene, int plotWidth) {
    ReducedChart reduced;
    reduced.Window = {scene.Start, scene.End, std::max(plotWidth, 1)};
    reduced.Modulus = scene.Modulus;
    if (!scene.Data) return reduced;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (std::size_t b = 0; b < scene.Data->Bodies.size(); ++b) {
        auto& spans = reduced.Bodies.emplace_back();
        // The empty entry is already in place, so indices in Bodies still match those of the
        // scene.
        if (scene.IsHidden(b)) continue;
        const auto& body = scene.Data->Bodies[b];
        spans = ChartSeries::ReduceToColumns(scene.Data->Times, body.Values, body.Retrograde, reduced.Window,
                                             scene.Modulus);
        for (const auto& span : spans) {
            // Spans outside the plot stay in the list but do not stretch the axis.
            if (span.Column < 0 || span.Column >= reduced.Window.Width) continue;
            low = std::min<double>(low, span.Min);
            high = std::max<double>(high, span.Max);
        }
    }
    if (scene.Modulus > 0) {
        reduced.Low = 0;
        reduced.High = scene.Modulus;
    } else if (low <= high) {
        // Values 10 to 20 give 9.6 to 20.4; a flat line still gets a small pad, so High never
        // equals Low.
        const double pad = std::max((high - low) * ValuePadding, std::abs(high) * 1e-6 + 1e-9);
        reduced.Low = low - pad;
        reduced.High = high + pad;
    }
    return reduced;
}

}  // namespace Ulzo::ChartViews
