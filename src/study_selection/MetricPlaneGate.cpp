/*
 * Sets the availability and hold of each metric row from the reference plane and the record
 * columns. Each pass settles every row it finds, either holding or releasing it, so a later call
 * with other inputs lifts holds that no longer apply.
 */
#include "study_selection/MetricPlaneGate.h"

#include <algorithm>

namespace Ulzo::StudySelection {

using EphemerisEngine::EphemerisMetric;
using EphemerisEngine::ReferencePlane;
using Ulzo::Records::RecordMetric;
using Ulzo::Records::RecordMetricType;

void MetricPlaneGate::Apply(const Rows& rows, const std::vector<RecordMetric>& columns, ReferencePlane plane) {
    if (rows.empty()) return;
    const bool gated = plane != ReferencePlane::Ecliptic &&
                       std::any_of(columns.begin(), columns.end(),
                                   [](const RecordMetric& column) { return column.Type == RecordMetricType::SignCoordinate; });
    // Decided before any row moves, so the order of the rows cannot matter.
    const auto signRow = Find(rows, EphemerisMetric::SignPosition);
    // Asks for the chosen state because an earlier pass may already hold this row off, and its
    // shown tick would then hide the user's wish.
    const bool forceLongitude = gated && signRow && ChosenSelection(*signRow);

    for (const auto& row : rows) {
        if (!row) continue;
        switch (row->Metric()) {
        case EphemerisMetric::Longitude:
            row->SetIsAvailable(true);
            if (forceLongitude) row->Hold(true);
            else row->Release();
            break;
        case EphemerisMetric::SignPosition:
            row->SetIsAvailable(!gated);
            if (gated) row->Hold(false);
            else row->Release();
            break;
        default:
            row->SetIsAvailable(true);
            row->Release();
            break;
        }
    }
}

std::shared_ptr<SelectableEphemerisMetric> MetricPlaneGate::Find(const Rows& rows, EphemerisMetric metric) {
    // Null entries are skipped, and a metric without a row gives null, which Apply treats as signs
    // not chosen.
    const auto it = std::find_if(rows.begin(), rows.end(), [metric](const auto& row) { return row && row->Metric() == metric; });
    return it == rows.end() ? nullptr : *it;
}

}  // namespace Ulzo::StudySelection
