/*
 * Runs the select, deselect and clear commands on a parameter passed as std::any. Two list types
 * are understood, and SelectableItemsOf reduces both to a plain list of non-null selectable rows
 * before anything is changed. Any other content makes the commands unavailable and their execution
 * a no-op.
 */
#include "studies/selection/SelectableItemsCommandManager.h"

#include <algorithm>

namespace Vantel::Controls::SwissEph::CommandManagers {

using Contracts::Interfaces::ISelectableItem;
using SelectableRows = std::vector<std::shared_ptr<ISelectableItem>>;

namespace {

// Counts elements as they stand, including null or non-selectable ones, so a list holding one such
// element counts as 1 although SetAll would change nothing.
std::optional<std::size_t> CountOf(const std::any& parameter) {
    if (const auto* list = std::any_cast<SelectableItemList>(&parameter)) return list->size();
    if (const auto* rows = std::any_cast<SelectableRows>(&parameter)) return rows->size();
    return std::nullopt;
}

bool HasElements(const std::any& parameter) {
    const auto count = CountOf(parameter);
    return count && *count > 0;
}

void SetAll(const std::any& parameter, bool value) {
    const auto rows = SelectableItemsCommandManager::SelectableItemsOf(parameter);
    if (!rows) return;
    // The loop runs over a separate list of shared pointers, so each row stays alive while its
    // change is handled.
    for (const auto& row : *rows) row->SetIsSelected(value);
}

}  // namespace

std::optional<SelectableRows> SelectableItemsCommandManager::SelectableItemsOf(const std::any& parameter) {
    // The pointer form of any_cast needs an exact type match and gives null instead of throwing,
    // also for an empty any.
    if (const auto* rows = std::any_cast<SelectableRows>(&parameter)) {
        SelectableRows copy;
        for (const auto& row : *rows)
            if (row) copy.push_back(row);
        return copy;
    }
    if (const auto* list = std::any_cast<SelectableItemList>(&parameter)) {
        SelectableRows copy;
        for (const auto& element : *list)
            if (auto row = std::dynamic_pointer_cast<ISelectableItem>(element)) copy.push_back(std::move(row));
        return copy;
    }
    // No value means an unknown parameter type, whereas an empty list means a known type without
    // usable rows.
    return std::nullopt;
}

bool SelectableItemsCommandManager::CanExecuteSelectItemsCmd(const std::any& parameter) { return HasElements(parameter); }
void SelectableItemsCommandManager::ExecuteSelectItemsCmd(const std::any& parameter) { SetAll(parameter, true); }
bool SelectableItemsCommandManager::CanExecuteDeselectItemsCmd(const std::any& parameter) { return HasElements(parameter); }
void SelectableItemsCommandManager::ExecuteDeselectItemsCmd(const std::any& parameter) { SetAll(parameter, false); }

bool SelectableItemsCommandManager::CanExecuteClearAllItemsCmd(const std::any& parameter) {
    const auto rows = SelectableItemsOf(parameter);
    // Needs at least one row that is selected now, unlike Select and Deselect, which need only a
    // non-empty list.
    return rows && std::any_of(rows->begin(), rows->end(), [](const auto& row) { return row->IsSelected(); });
}

void SelectableItemsCommandManager::ExecuteClearAllItemsCmd(const std::any& parameter) { SetAll(parameter, false); }

}  // namespace Vantel::Controls::SwissEph::CommandManagers
