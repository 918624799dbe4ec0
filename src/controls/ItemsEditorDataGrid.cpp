#include "controls/ItemsEditorDataGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <set>

#include "controls/DataGridCellEscape.h"
#include "controls/DataGridColumnOrder.h"
#include "controls/InputKey.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

namespace {

bool IsPointerEvent(const QEvent* event) {
    if (!event) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// An edit opened by typing already holds the typed text; selecting it would
// let the next key overwrite it.
bool OpenedByTyping(QAbstractItemView::EditTrigger trigger, const QEvent* event) {
    return trigger == QAbstractItemView::AnyKeyPressed && event && event->type() == QEvent::KeyPress &&
           !static_cast<const QKeyEvent*>(event)->text().isEmpty();
}

constexpr int EditorRowHeight = 24;

// Runs after the event in hand and whatever the grid has queued by now.
template <class Action>
void Post(QObject* context, Action action) {
    QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
}

}  // namespace

ItemsEditorDataGrid::ItemsEditorDataGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("EditorDataGrid"));
    SetStyleClasses(this, QStringLiteral("editorDataGrid"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Rows are typed into, not arranged: fixed heights, and a header that
    // neither sorts, moves, resizes nor takes focus.
    setSortingEnabled(false);
    setShowGrid(false);
    verticalHeader()->setDefaultSectionSize(EditorRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows carry no number and the grid no corner button.
    verticalHeader()->setVisible(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->setAttribute(Qt::WA_TransparentForMouseEvents);
    horizontalHeader()->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    DataGridCellEscape::DiscardTypedTextOnEscape(*this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusWithin_ = IsFocusWithin(now); });
}

ItemsEditorDataGrid::~ItemsEditorDataGrid() = default;

void ItemsEditorDataGrid::setViewModel(EditorViewModel* viewModel) {
    if (viewModel == viewModel_) return;
    if (viewModel_) disconnect(viewModel_, nullptr, this, nullptr);
    viewModel_ = viewModel;
    if (!viewModel_) return;
    // Queued so the new row exists in the model and the grid before it opens.
    connect(viewModel_, &EditorViewModel::itemAdded, this, [this] { OpenAddedRow(); }, Qt::QueuedConnection);
}

bool ItemsEditorDataGrid::event(QEvent* event) {
    // Before the grid's own key handling, which takes Tab to the next cell.
    if (event->type() == QEvent::KeyPress && OnKeyDown(static_cast<QKeyEvent*>(event), this)) return true;
    return QTableView::event(event);
}

bool ItemsEditorDataGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && OnKeyDown(static_cast<QKeyEvent*>(event), watched)) return true;
    return QTableView::eventFilter(watched, event);
}

bool ItemsEditorDataGrid::OnKeyDown(QKeyEvent* event, const QObject* source) {
    if (!viewModel_) return false;
    if (InputKey::IsGridRowDeleteKey(*event, source)) {
        DeleteSelectedRows();
        // Taken, so the grid does not also open the current cell for the key.
        return true;
    }
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) return false;
    event->accept();
    if (!model()) return true;
    const auto columns = DataGridColumnOrder::VisibleInDisplayOrder(*this);
    if (columns.empty()) return true;
    const auto current = std::find(columns.begin(), columns.end(), currentIndex().column());
    const int column = currentIndex().isValid() && current != columns.end() ? static_cast<int>(current - columns.begin()) : -1;
    const int row = CurrentRow();
    const bool backwards = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);

    if (state() == EditingState) {
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    const QPointer<ItemsEditorDataGrid> self = this;
    Post(this, [self, column, row, backwards] {
        if (self) self->MoveByTab(column, row, backwards);
    });
    return true;
}

void ItemsEditorDataGrid::DeleteSelectedRows() {
    const Editors::EditorRowIndexes rows = SelectedRows();
    auto& command = viewModel_->DeleteItemCmd();
    if (command.CanExecute(rows)) command.Execute(rows);
}

void ItemsEditorDataGrid::MoveByTab(int column, int row, bool backwards) {
    if (!model()) return;
    const auto columns = DataGridColumnOrder::VisibleInDisplayOrder(*this);
    const int columnCount = static_cast<int>(columns.size());
    const int rowCount = model()->rowCount(rootIndex());
    if (columnCount == 0) return;

    if (backwards) {
        if (column > 0) {
            OpenCell(row, column - 1);
        } else if (row > 0) {
            OpenCell(row - 1, columnCount - 1);
        }
        // The first cell of the first row has nowhere to go; there is no wrap.
        return;
    }
    if (column == columnCount - 1 && row == rowCount - 1) {
        // The addition's own notice opens the new row.
        auto& add = viewModel_->AddItemCmd();
        if (add.CanExecute()) {
            add.Execute();
        } else {
            OpenAddedRow();
        }
    } else if (column == columnCount - 1) {
        OpenCell(row + 1, 0);
    } else if (column >= 0) {
        OpenCell(row, column + 1);
    }
}

void ItemsEditorDataGrid::OpenCell(int row, int visibleColumn) {
    const auto columns = DataGridColumnOrder::VisibleInDisplayOrder(*this);
    if (!model() || visibleColumn < 0 || visibleColumn >= static_cast<int>(columns.size())) return;
    const QModelIndex index = model()->index(row, columns[static_cast<std::size_t>(visibleColumn)], rootIndex());
    if (!index.isValid()) return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
    QTableView::edit(index);
}

void ItemsEditorDataGrid::OpenAddedRow() {
    if (!model() || model()->rowCount(rootIndex()) == 0) return;
    SelectLastItem();
    if (DataGridColumnOrder::VisibleInDisplayOrder(*this).empty()) return;
    OpenCell(model()->rowCount(rootIndex()) - 1, 0);
}

void ItemsEditorDataGrid::SelectLastItem() {
    if (!model()) return;
    const int rowCount = model()->rowCount(rootIndex());
    if (rowCount == 0) return;
    const auto columns = DataGridColumnOrder::VisibleInDisplayOrder(*this);
    const int column = columns.empty() ? 0 : columns.front();
    const QModelIndex last = model()->index(rowCount - 1, column, rootIndex());
    scrollTo(last);
    selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool ItemsEditorDataGrid::IsFocusWithin(const QWidget* widget) const {
    return widget && (widget == this || isAncestorOf(widget));
}

void ItemsEditorDataGrid::focusInEvent(QFocusEvent* event) {
    // The application moves the focus on a press before the press reaches the
    // grid; whether it came from outside is known only here, before the focus
    // change is announced.
    if (event->reason() == Qt::MouseFocusReason && !focusWithin_) focusEnteredByPointer_ = true;
    QTableView::focusInEvent(event);
}

void ItemsEditorDataGrid::mousePressEvent(QMouseEvent* event) {
    pointerPressedWithoutFocus_ = focusEnteredByPointer_ || !IsFocusWithin(QApplication::focusWidget());
    focusEnteredByPointer_ = false;
    QTableView::mousePressEvent(event);
}

bool ItemsEditorDataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The first click into a grid without focus only selects; the next edits.
    if (pointerPressedWithoutFocus_ && IsPointerEvent(event)) return false;
    const bool wasEditing = state() == EditingState;
    if (!QTableView::edit(index, trigger, event)) return false;
    if (!wasEditing && state() == EditingState) {
        if (QWidget* editor = indexWidget(index)) PrepareEditor(editor, !OpenedByTyping(trigger, event));
    }
    return true;
}

void ItemsEditorDataGrid::PrepareEditor(QWidget* editor, bool selectText) {
    // Installed after the delegate's own filter, so Tab reaches the grid first.
    editor->installEventFilter(this);
    for (QWidget* child : editor->findChildren<QWidget*>()) child->installEventFilter(this);
    if (!selectText) return;
    if (QLineEdit* text = FindDescendant<QLineEdit>(editor)) {
        const QPointer<QLineEdit> target = text;
        Post(this, [target] {
            if (target) target->selectAll();
        });
    }
}

void ItemsEditorDataGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (viewModel_) viewModel_->DeleteItemCmd().NotifyCanExecuteChanged();
}

std::vector<int> ItemsEditorDataGrid::SelectedRows() const {
    std::set<int> rows;
    if (selectionModel()) {
        for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows.insert(index.row());
    }
    return {rows.begin(), rows.end()};
}

int ItemsEditorDataGrid::CurrentRow() const {
    if (currentIndex().isValid()) return currentIndex().row();
    const auto rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

}  // namespace Ulzo::Controls
