#pragma once

#include <memory>
#include <vector>

#include "records/RecordFactories.h"
#include "study_selection/SelectableEphemerisMetric.h"

namespace Ulzo::StudySelection {

// Keeps the metric rows consistent with the reference plane. Off the ecliptic
// the sign columns stay empty, so while a body is checked the Sign Position
// row is blocked and held off; a user who wanted signs gets the right
// ascension row held on in their place. Held rows keep the user's choice.
struct MetricPlaneGate {
    using Rows = std::vector<std::shared_ptr<SelectableEphemerisMetric>>;

    // The columns are those the study would produce now.
    static void Apply(const Rows& rows, const std::vector<Ulzo::Records::RecordMetric>& columns,
                      EphemerisEngine::ReferencePlane plane);
    static bool ChosenSelection(const SelectableEphemerisMetric& row) { return row.ChosenSelection(); }
    static std::shared_ptr<SelectableEphemerisMetric> Find(const Rows& rows, EphemerisEngine::EphemerisMetric metric);
};

}  // namespace Ulzo::StudySelection
