#pragma once

class QAbstractItemView;

namespace Ulzo::Controls {

// Escape in a cell's text editor first puts the cell's stored value back into
// the editor, discarding what was typed, and then lets the view cancel the
// edit as usual; so nothing typed can reach the model on the way out, even
// through a delegate or editor that commits when it loses focus.
class DataGridCellEscape {
public:
    static void DiscardTypedTextOnEscape(QAbstractItemView& view);
};

}  // namespace Ulzo::Controls
