#pragma once

#include <QObject>
#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "study_selection/CheckListModel.h"
#include "study_selection/ISelectableMetric.h"
#include "study_selection/SelectableItemsCommandManager.h"

namespace Ulzo::StudySelection {

// The metric selection of one study: one row per metric, the select, deselect
// and clear-all commands, and the write-back of the user's choices into the
// study's metric list. Each row contributes the state the study keeps for it
// (KeptSelection): a row the gate blocks contributes the user's choice, not
// the state it is forced to show. It owns the model the metrics list shows.
template <class TItem, class TMetric>
requires std::derived_from<TItem, ISelectableMetric>
class MetricSelectionFacet final {
public:
    using ItemPtr = std::shared_ptr<TItem>;
    using Rows = std::vector<ItemPtr>;

    // The study's metric list must outlive the facet.
    MetricSelectionFacet(std::vector<TMetric>& studyMetrics, std::function<TMetric(const TItem&)> metricOf,
                         std::function<void()> selectionChanged)
        : studyMetrics_(studyMetrics),
          metricOf_(std::move(metricOf)),
          selectionChanged_(std::move(selectionChanged)),
          selectCmd_(&SelectableItemsCommandManager::ExecuteSelectItemsCmd,
                     &SelectableItemsCommandManager::CanExecuteSelectItemsCmd),
          deselectCmd_(&SelectableItemsCommandManager::ExecuteDeselectItemsCmd,
                       &SelectableItemsCommandManager::CanExecuteDeselectItemsCmd),
          clearAllCmd_(&SelectableItemsCommandManager::ExecuteClearAllItemsCmd,
                       &SelectableItemsCommandManager::CanExecuteClearAllItemsCmd) {
        if (!metricOf_) throw Core::ArgumentException("metricOf");
    }
    ~MetricSelectionFacet() { Dispose(); }
    MetricSelectionFacet(const MetricSelectionFacet&) = delete;
    MetricSelectionFacet& operator=(const MetricSelectionFacet&) = delete;

    const Rows& Items() const { return items_; }
    // A copy, for walks during which a row's change may alter the rows.
    Rows ItemsSnapshot() const { return items_; }
    CheckListModel& Model() { return model_; }
    SelectionCommand& SelectCmd() { return selectCmd_; }
    SelectionCommand& DeselectCmd() { return deselectCmd_; }
    SelectionCommand& ClearAllCmd() { return clearAllCmd_; }
    bool IsActive() const { return isActive_; }

    void Populate(const std::vector<ItemPtr>& rows) {
        items_.insert(items_.end(), rows.begin(), rows.end());
        model_.AppendRows({rows.begin(), rows.end()});
    }

    void AssignSelectionsFromModel() {
        for (const auto& row : ItemsSnapshot()) {
            const TMetric metric = metricOf_(*row);
            row->SetIsSelected(std::find(studyMetrics_.begin(), studyMetrics_.end(), metric) != studyMetrics_.end());
        }
    }

    void UpdateModelFromSelections() {
        studyMetrics_.clear();
        for (const auto& row : items_) {
            if (KeptSelection(*row)) studyMetrics_.push_back(metricOf_(*row));
        }
    }

    // Listens to the rows present now; rows added later are not heard.
    void Activate() {
        if (isActive_) return;
        rowsScope_ = std::make_unique<QObject>();
        for (const auto& row : items_) {
            QObject::connect(row.get(), &ISelectableMetric::IsSelectedChanged, rowsScope_.get(), [this] {
                UpdateModelFromSelections();
                if (selectionChanged_) selectionChanged_();
            });
        }
        isActive_ = true;
    }

    void NotifySelectionCommandsCanExecuteChanged() {
        selectCmd_.NotifyCanExecuteChanged();
        deselectCmd_.NotifyCanExecuteChanged();
        clearAllCmd_.NotifyCanExecuteChanged();
    }

    // Leaves the study's metric list as it is.
    void Dispose() {
        rowsScope_.reset();
        isActive_ = false;
        items_.clear();
        model_.SetRows({});
    }

private:
    std::vector<TMetric>& studyMetrics_;
    std::function<TMetric(const TItem&)> metricOf_;
    std::function<void()> selectionChanged_;
    Rows items_;
    CheckListModel model_;
    SelectionCommand selectCmd_;
    SelectionCommand deselectCmd_;
    SelectionCommand clearAllCmd_;
    // The context of the connections to the rows while active: dropping it
    // ends them all, also for a row the collection no longer holds.
    std::unique_ptr<QObject> rowsScope_;
    bool isActive_ = false;
};

}  // namespace Ulzo::StudySelection
