#pragma once

#include <string>

namespace Ulzo::StudyViews {

// What a metric's columns were last computed from: the user's own choice of
// the metric, kept while the plane gate holds it, and its effective selection.
struct MetricColumnState {
    bool IsChosen = false;
    bool IsSelected = false;

    bool operator==(const MetricColumnState&) const = default;
    std::string ToString() const {
        return std::string("MetricColumnState { IsChosen = ") + (IsChosen ? "True" : "False") +
               ", IsSelected = " + (IsSelected ? "True" : "False") + " }";
    }
};

}  // namespace Ulzo::StudyViews
