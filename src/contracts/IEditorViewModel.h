#pragma once

#include <functional>
#include <vector>

#include "library/EventSource.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"

namespace Vantel::Controls::Contracts::ViewModels {

// The rows a delete applies to, as their positions among the editor's rows
// (the rows of the grid's model, which shows them in the editor's order).
// DeleteItemCmd takes this as its parameter.
using EditorRowIndexes = std::vector<int>;

// What an editor window and its grid need of the editor's view model. The grid
// knows no row type: it adds through AddItemCmd, deletes the rows it has
// selected through DeleteItemCmd, and opens a row for editing when ItemAdded
// says one was added.
class IEditorViewModel {
public:
    virtual ~IEditorViewModel() = default;
    using ItemAddedHandler = std::function<void()>;
    using DeleteItemsCommand = ObjectModel::AsyncRelayCommandOf<EditorRowIndexes>;

    virtual bool IsDirty() const = 0;
    virtual ObjectModel::RelayCommand& AddItemCmd() = 0;
    virtual DeleteItemsCommand& DeleteItemCmd() = 0;
    virtual ObjectModel::AsyncRelayCommand& SaveItemsCmd() = 0;
    virtual ObjectModel::AsyncRelayCommand& CloseWindowCmd() = 0;
    virtual Library::SubscriptionId SubscribeItemAdded(ItemAddedHandler handler) = 0;
    virtual void UnsubscribeItemAdded(Library::SubscriptionId id) = 0;
};

}  // namespace Vantel::Controls::Contracts::ViewModels
