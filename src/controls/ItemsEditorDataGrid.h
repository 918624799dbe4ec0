#pragma once

#include <QTableView>
#include <memory>
#include <vector>

#include <QPointer>

#include "editors/EditorViewModel.h"

namespace Ulzo::Controls {

// The editable grid of a reference-data editor, made for fast row entry: Tab
// and Shift+Tab walk cell by cell through the shown columns in display order
// and on to the next or previous row, Tab past the last cell adds a row, the
// delete keys delete the selected rows, a cell opened for editing has its text
// selected, and a row the editor adds is selected and opened. The first click
// into the grid while the focus is elsewhere only selects.
//
// It knows no row type. Without a view model it is a plain grid apart from
// the click and select-all rules.
class ItemsEditorDataGrid : public QTableView {
    Q_OBJECT

public:
    using EditorViewModel = Editors::EditorViewModel;

    explicit ItemsEditorDataGrid(QWidget* parent = nullptr);
    ~ItemsEditorDataGrid() override;

    using QTableView::edit;

    EditorViewModel* viewModel() const { return viewModel_; }
    // The editor the keys and the added rows come from; not owned. Null
    // lets go of it.
    void setViewModel(EditorViewModel* viewModel);

    // The first T in the widget's subtree, the widget included, depth first in child order.
    template <class T>
    static T* FindDescendant(QWidget* control) {
        if (!control) return nullptr;
        if (auto* match = qobject_cast<T*>(control)) return match;
        for (QObject* child : control->children()) {
            if (!child->isWidgetType()) continue;
            if (auto* match = FindDescendant<T>(static_cast<QWidget*>(child))) return match;
        }
        return nullptr;
    }

    // Whether a cell is open for editing.
    bool IsEditing() const { return state() == EditingState; }

    // Scrolls to the last row and selects it; nothing for an empty grid.
    void SelectLastItem();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    bool OnKeyDown(QKeyEvent* event, const QObject* source);
    void DeleteSelectedRows();
    void MoveByTab(int column, int row, bool backwards);
    void OpenCell(int row, int visibleColumn);
    void OpenAddedRow();
    void PrepareEditor(QWidget* editor, bool selectText);
    std::vector<int> SelectedRows() const;
    int CurrentRow() const;
    bool IsFocusWithin(const QWidget* widget) const;

    QPointer<EditorViewModel> viewModel_;
    bool pointerPressedWithoutFocus_ = false;
    bool focusWithin_ = false;
    bool focusEnteredByPointer_ = false;
};

}  // namespace Ulzo::Controls
