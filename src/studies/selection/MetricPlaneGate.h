#pragma once

#include <memory>
#include <vector>

#include "studies/selection/SelectableEphemerisMetric.h"
#include "records/RecordFactories.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// Keeps the metric rows consistent with the reference plane. Off the ecliptic
// the sign columns stay empty, so while a body is checked the Sign Position
// row is blocked and held off; a user who wanted signs gets the right
// ascension row held on in their place. Held rows keep the user's choice.
struct MetricPlaneGate {
    using Rows = std::vector<std::shared_ptr<SelectableEphemerisMetric>>;

    // The columns are those the study would produce now.
    static void Apply(const Rows& rows, const std::vector<RecordGenerators::Factories::RecordMetric>& columns,
                      SwissEphemeris::ReferencePlane plane);
    static bool ChosenSelection(const SelectableEphemerisMetric& row) { return row.ChosenSelection(); }
    static std::shared_ptr<SelectableEphemerisMetric> Find(const Rows& rows, SwissEphemeris::EphemerisMetric metric);
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
