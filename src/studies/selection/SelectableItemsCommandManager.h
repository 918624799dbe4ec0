#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "studies/selection/ISelectableItem.h"

namespace Vantel::Controls::SwissEph::CommandManagers {

// The list a select, deselect or clear-all command acts on: the rows a list
// highlights or all its rows. It may hold rows that cannot be checked (group
// headers); the commands skip them.
using SelectableItemList = std::vector<std::shared_ptr<Library::Interfaces::INamedItem>>;

// The bodies of the select, deselect and clear-all commands of the body and
// metric lists. The parameter is a SelectableItemList or a vector of
// ISelectableItem pointers; anything else counts as no list.
struct SelectableItemsCommandManager {
    static bool CanExecuteSelectItemsCmd(const std::any& parameter);
    static void ExecuteSelectItemsCmd(const std::any& parameter);
    static bool CanExecuteDeselectItemsCmd(const std::any& parameter);
    static void ExecuteDeselectItemsCmd(const std::any& parameter);
    static bool CanExecuteClearAllItemsCmd(const std::any& parameter);
    static void ExecuteClearAllItemsCmd(const std::any& parameter);

    // The checkable rows of a parameter, copied first so that a row whose
    // change alters the list behind the parameter cannot disturb the walk.
    static std::optional<std::vector<std::shared_ptr<Contracts::Interfaces::ISelectableItem>>> SelectableItemsOf(
        const std::any& parameter);
};

}  // namespace Vantel::Controls::SwissEph::CommandManagers
