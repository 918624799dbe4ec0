#pragma once

#include <memory>
#include <vector>

#include "objectmodel/RelayCommand.h"
#include "study_selection/ISelectableItem.h"

namespace Ulzo::StudySelection {

// The list a select, deselect or clear-all command acts on: the rows a list
// highlights or all its rows. It may hold rows that cannot be checked (group
// headers); the commands skip them.
using SelectableItemList = std::vector<std::shared_ptr<Library::INamedItem>>;

// A select, deselect or clear-all command over such a list.
using SelectionCommand = ObjectModel::RelayCommandOf<SelectableItemList>;

// The bodies of the select, deselect and clear-all commands of the body and
// metric lists.
struct SelectableItemsCommandManager {
    static bool CanExecuteSelectItemsCmd(const SelectableItemList& parameter);
    static void ExecuteSelectItemsCmd(const SelectableItemList& parameter);
    static bool CanExecuteDeselectItemsCmd(const SelectableItemList& parameter);
    static void ExecuteDeselectItemsCmd(const SelectableItemList& parameter);
    static bool CanExecuteClearAllItemsCmd(const SelectableItemList& parameter);
    static void ExecuteClearAllItemsCmd(const SelectableItemList& parameter);

    // The checkable rows of a parameter, copied first so that a row whose
    // change alters the list behind the parameter cannot disturb the walk.
    static std::vector<std::shared_ptr<ISelectableItem>> SelectableItemsOf(const SelectableItemList& parameter);
};

}  // namespace Ulzo::StudySelection
