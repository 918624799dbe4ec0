#pragma once

#include <QObject>
#include <vector>

#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"

namespace Ulzo::Editors {

// The rows a delete applies to, as their positions among the editor's rows
// (the rows of its table model, which the grid shows in that order).
// DeleteItemCmd takes this as its parameter.
using EditorRowIndexes = std::vector<int>;

// What an editor window and its grid need of the editor's view model. The grid
// knows no row type: it adds through AddItemCmd, deletes the rows it has
// selected through DeleteItemCmd, and opens the row itemAdded announces. The
// window closes itself on closeRequested.
class EditorViewModel : public QObject {
    Q_OBJECT

public:
    using DeleteItemsCommand = ObjectModel::AsyncRelayCommandOf<EditorRowIndexes>;

    virtual bool IsDirty() const = 0;
    virtual ObjectModel::RelayCommand& AddItemCmd() = 0;
    virtual DeleteItemsCommand& DeleteItemCmd() = 0;
    virtual ObjectModel::AsyncRelayCommand& SaveItemsCmd() = 0;
    virtual ObjectModel::AsyncRelayCommand& CloseWindowCmd() = 0;

signals:
    // AddItemCmd added a row, now the last one.
    void itemAdded();
    // The editor is done (saved, or its changes let go of); its window closes.
    void closeRequested();

protected:
    using QObject::QObject;
};

}  // namespace Ulzo::Editors
