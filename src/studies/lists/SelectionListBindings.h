#pragma once

#include "studies/lists/GroupedSelectableBodiesListBox.h"
#include "studies/lists/SelectableMetricsListBox.h"
#include "studies/selection/BodySelectionFacet.h"
#include "studies/selection/MetricSelectionFacet.h"

namespace Vantel::Controls::SwissEph {

// Binds a bodies list to a study's body selection, as every study view does;
// the lock is bound apart, to the study. The facet must outlive the list or
// be unbound first.
inline void BindBodySelection(GroupedSelectableBodiesListBox& list, ViewModels::BodySelectionFacet& facet) {
    list.SetModel(&facet.Model());
    list.SetSelectBodiesCmd(&facet.SelectCmd());
    list.SetDeselectBodiesCmd(&facet.DeselectCmd());
    list.SetClearAllBodiesCmd(&facet.ClearAllCmd());
    list.SetPresetCommands(&facet.PresetCommands());
    list.SetPresetItemsSource([&facet] {
        const auto presets = facet.Presets();
        return std::vector<GroupedSelectableBodiesListBox::PresetPtr>(presets.begin(), presets.end());
    });
}

// Binds a metrics list to a study's metric selection.
template <class TItem, class TMetric>
void BindMetricSelection(SelectableMetricsListBox& list, ViewModels::MetricSelectionFacet<TItem, TMetric>& facet) {
    list.SetModel(&facet.Model());
    list.SetSelectMetricsCmd(&facet.SelectCmd());
    list.SetDeselectMetricsCmd(&facet.DeselectCmd());
    list.SetClearAllMetricsCmd(&facet.ClearAllCmd());
}

}  // namespace Vantel::Controls::SwissEph
