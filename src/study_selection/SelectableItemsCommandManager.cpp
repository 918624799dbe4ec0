/*
 * Carries out the select, deselect and clear-all commands on a mixed list of rows. Each execution
 * first extracts the checkable rows into its own vector and then sets them one by one, while the
 * enabling tests only read.
 */
#include "study_selection/SelectableItemsCommandManager.h"

#include <algorithm>

namespace Ulzo::StudySelection {

using SelectableRows = std::vector<std::shared_ptr<ISelectableItem>>;

namespace {

void SetAll(const SelectableItemList& parameter, bool value) {
    for (const auto& row : SelectableItemsCommandManager::SelectableItemsOf(parameter)) row->SetIsSelected(value);
}

}  // namespace

SelectableRows SelectableItemsCommandManager::SelectableItemsOf(const SelectableItemList& parameter) {
    SelectableRows copy;
    // The cast yields null for group headers and for null elements, so both are left out. The
    // copied pointers also keep each row alive if a listener removes it from the list during the
    // walk.
    for (const auto& element : parameter)
        if (auto row = std::dynamic_pointer_cast<ISelectableItem>(element)) copy.push_back(std::move(row));
    return copy;
}

// Only emptiness counts: a list of nothing but headers enables the command, which then changes
// nothing.
bool SelectableItemsCommandManager::CanExecuteSelectItemsCmd(const SelectableItemList& parameter) {
    return !parameter.empty();
}
void SelectableItemsCommandManager::ExecuteSelectItemsCmd(const SelectableItemList& parameter) {
    SetAll(parameter, true);
}
bool SelectableItemsCommandManager::CanExecuteDeselectItemsCmd(const SelectableItemList& parameter) {
    return !parameter.empty();
}
void SelectableItemsCommandManager::ExecuteDeselectItemsCmd(const SelectableItemList& parameter) {
    SetAll(parameter, false);
}

// Unlike deselect, this needs at least one checked row.
bool SelectableItemsCommandManager::CanExecuteClearAllItemsCmd(const SelectableItemList& parameter) {
    const auto rows = SelectableItemsOf(parameter);
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row->IsSelected(); });
}

void SelectableItemsCommandManager::ExecuteClearAllItemsCmd(const SelectableItemList& parameter) {
    SetAll(parameter, false);
}

}  // namespace Ulzo::StudySelection
