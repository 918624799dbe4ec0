#pragma once

#include "study_lists/GroupedSelectableBodiesListBox.h"
#include "study_lists/SelectableMetricsListBox.h"
#include "study_selection/BodySelectionFacet.h"
#include "study_selection/MetricSelectionFacet.h"

namespace Ulzo::StudyLists {

// Binds a bodies list to a study's body selection, as every study view does;
// the lock is bound apart, to the study. The facet must outlive the list or
// be unbound first.
inline void BindBodySelection(GroupedSelectableBodiesListBox& list, StudySelection::BodySelectionFacet& facet) {
    list.SetModel(&facet.Model());
    list.SetSelectBodiesCmd(&facet.SelectCmd());
    list.SetDeselectBodiesCmd(&facet.DeselectCmd());
    list.SetClearAllBodiesCmd(&facet.ClearAllCmd());
    list.SetPresetCommands(&facet.PresetCommands());
    list.SetPresetSource([&facet] {
        const auto presets = facet.Presets();
        return std::vector<GroupedSelectableBodiesListBox::PresetPtr>(presets.begin(), presets.end());
    });
}

// Binds a metrics list to a study's metric selection.
template <class TItem, class TMetric>
void BindMetricSelection(SelectableMetricsListBox& list, StudySelection::MetricSelectionFacet<TItem, TMetric>& facet) {
    list.SetModel(&facet.Model());
    list.SetSelectMetricsCmd(&facet.SelectCmd());
    list.SetDeselectMetricsCmd(&facet.DeselectCmd());
    list.SetClearAllMetricsCmd(&facet.ClearAllCmd());
}

}  // namespace Ulzo::StudyLists
