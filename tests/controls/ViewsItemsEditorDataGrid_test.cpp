/*
 * Drives an editing grid inside a live window and checks cell walking with Tab, adding and
 * deleting rows, the ways an edit opens, and the fixed look of rows and header. A table model
 * holds the data, a fake editor changes it through commands, and the grid shows the model and gets
 * a raw pointer to the editor. Keys go to the focused widget, and the outcome is read back from
 * the model, the current index and the recorded deletes. Much of this depends on focus, so the
 * fixture waits for an active window before a test body runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>
#include <vector>

#include "controls/ItemsEditorDataGrid.h"

namespace {

using Ulzo::Controls::ItemsEditorDataGrid;
using Ulzo::Editors::EditorRowIndexes;
using Ulzo::Editors::EditorViewModel;

// An editor over a plain table model: adds append a row, deletes are recorded.
class FakeEditor final : public EditorViewModel {
public:
    explicit FakeEditor(QStandardItemModel& model) : model_(model) {}

    bool IsDirty() const override { return dirty_; }
    Ulzo::ObjectModel::RelayCommand& AddItemCmd() override { return add_; }
    DeleteItemsCommand& DeleteItemCmd() override { return delete_; }
    Ulzo::ObjectModel::AsyncRelayCommand& SaveItemsCmd() override { return nothing_; }
    Ulzo::ObjectModel::AsyncRelayCommand& CloseWindowCmd() override { return nothing_; }

    std::vector<EditorRowIndexes> Deletes;

private:
    // Held by reference, so the model must outlive the editor.
    QStandardItemModel& model_;
    bool dirty_ = false;
    Ulzo::ObjectModel::RelayCommand add_{[this]() {
        // The row is in the model before itemAdded goes out, so a listener reacting to the signal
        // can already find it. The model takes ownership of the items.
        model_.appendRow({new QStandardItem, new QStandardItem, new QStandardItem});
        dirty_ = true;
        emit itemAdded();
    }};
    // The second function decides whether the command may run and refuses an empty row list. The
    // first only records: the model keeps its rows, so a delete test must look at Deletes, not at
    // the row count.
    DeleteItemsCommand delete_{[this](const EditorRowIndexes& rows) { Deletes.push_back(rows); },
                               [](const EditorRowIndexes& rows) { return !rows.empty(); }};
    Ulzo::ObjectModel::AsyncRelayCommand nothing_{[]() {}};
};

class ItemsEditorDataGridTest : public testing::Test {
protected:
    void SetUp() override {
        // Cell texts follow the row number: row 1 holds "Name 1", "1.5" and "-1".
        for (int row = 0; row < 3; ++row) {
            model.appendRow({new QStandardItem(QString("Name %1").arg(row)), new QStandardItem(QString("%1.5").arg(row)),
                             new QStandardItem(QString("-%1").arg(row))});
        }
        grid->setModel(&model);
        grid->setViewModel(editor.get());
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(elsewhere);
        layout->addWidget(grid);
        window.resize(500, 400);
        window.show();
        QApplication::setActiveWindow(&window);
        // A fatal failure here skips the test body, which could not rely on keyboard focus in an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QModelIndex Cell(int row, int column) const { return model.index(row, column); }
    // Several rounds, because work handled in one round may queue more for the next.
    void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // Null when the current cell has no open editor or when that editor is not a line edit.
    QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex())); }
    bool EditingAt(int row, int column) const {
        return grid->IsEditing() && grid->currentIndex() == Cell(row, column) && Editor();
    }
    // The key goes to whatever has focus, since during an edit that is the cell's line edit and
    // not the grid. Qt reports Shift+Tab as Key_Backtab, so the shifted case sends that key
    // together with the modifier.
    void Tab(bool shift = false) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target, shift ? Qt::Key_Backtab : Qt::Key_Tab, shift ? Qt::ShiftModifier : Qt::NoModifier);
        Settle();
    }
    void Start(int row, int column) {
        grid->setFocus();
        grid->setCurrentIndex(Cell(row, column));
    }

    QStandardItemModel model;
    // Declared after the model and before the window, so on teardown the window and its child grid
    // go first, then the editor, then the model it refers to.
    std::shared_ptr<FakeEditor> editor = std::make_shared<FakeEditor>(model);
    QWidget window;
    QLineEdit* elsewhere = new QLineEdit;
    ItemsEditorDataGrid* grid = new ItemsEditorDataGrid;
};

TEST_F(ItemsEditorDataGridTest, FollowsTheEditorItIsGivenUntilItGoes) {
    EXPECT_EQ(grid->viewModel(), editor.get());
    EXPECT_EQ(grid->objectName(), "EditorDataGrid");
    // Drops the only shared pointer, so the editor is destroyed here while the grid still exists.
    editor.reset();
    EXPECT_EQ(grid->viewModel(), nullptr);
    Start(2, 2);
    Tab();
    EXPECT_EQ(model.rowCount(), 3) << "no editor adds a row";
}

TEST_F(ItemsEditorDataGridTest, TabWalksCellsAndWrapsToTheNextRowCommittingTheEdit) {
    Start(1, 1);
    Tab();
    ASSERT_TRUE(EditingAt(1, 2));
    Editor()->setText("-42");
    // Column 2 is the last in row 1, so this Tab has to write "-42" to the model and carry on at
    // (2, 0).
    Tab();
    EXPECT_EQ(model.data(Cell(1, 2)).toString(), "-42");
    EXPECT_TRUE(EditingAt(2, 0));
    EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(grid->selectionModel()->selectedRows().front().row(), 2);
}

TEST_F(ItemsEditorDataGridTest, TabPastTheLastCellAddsARowAndOpensIt) {
    Start(2, 2);
    Tab();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_TRUE(editor->IsDirty());
    EXPECT_TRUE(EditingAt(3, 0));
}

TEST_F(ItemsEditorDataGridTest, ShiftTabGoesBackAndStopsAtTheFirstCell) {
    Start(2, 0);
    Tab(true);
    EXPECT_TRUE(EditingAt(1, 2));  // last shown cell of the previous row

    // Closes the editor left open at (1, 2), so that IsEditing below reflects only the Shift+Tab
    // pressed at (0, 0).
    grid->closePersistentEditor(grid->currentIndex());
    Start(0, 0);
    Tab(true);
    EXPECT_EQ(grid->currentIndex(), Cell(0, 0));  // nowhere to go, no wrap
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_TRUE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));  // still taken
}

TEST_F(ItemsEditorDataGridTest, TabFollowsTheShownColumnsInDisplayOrder) {
    grid->setColumnHidden(1, true);
    grid->horizontalHeader()->moveSection(2, 0);  // shown: 2, 0
    Start(0, 2);
    Tab();
    EXPECT_TRUE(EditingAt(0, 0));
    // The sections now run 2, 0, 1 with 1 hidden, so column 0 ends the row and the walk continues
    // at column 2 of row 1.
    Tab();
    EXPECT_TRUE(EditingAt(1, 2));
}

TEST_F(ItemsEditorDataGridTest, DeleteKeysDeleteSelectedRowsButEditTextInsideACell) {
    Start(1, 0);
    grid->selectRow(1);
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(editor->Deletes.size(), 1u);
    EXPECT_EQ(editor->Deletes.front(), (EditorRowIndexes{1}));
    EXPECT_FALSE(grid->IsEditing());

    grid->edit(Cell(1, 0));
    Settle();
    ASSERT_NE(Editor(), nullptr);
    Editor()->setText("Name");
    Editor()->setCursorPosition(4);
    // The same kind of key now goes to the line edit: it removes one character, and the count of
    // recorded deletes stays at one.
    QTest::keyClick(Editor(), Qt::Key_Backspace);
    EXPECT_EQ(Editor()->text(), "Nam");
    EXPECT_EQ(editor->Deletes.size(), 1u);
}

TEST_F(ItemsEditorDataGridTest, FirstClickIntoTheGridOnlySelectsTheNextEditsWithTextSelected) {
    // The cell is made current before focus leaves, so the first click lands on a cell that is
    // already current and could otherwise start an edit.
    grid->setCurrentIndex(Cell(1, 0));
    elsewhere->setFocus();
    const QPoint cell = grid->visualRect(Cell(1, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    // Past the delay after which a click on the current cell would edit it.
    EXPECT_FALSE(QTest::qWaitFor([&] { return grid->IsEditing(); }, QApplication::doubleClickInterval() + 100));
    EXPECT_TRUE(grid->hasFocus());

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->IsEditing(); }));
    Settle();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->selectedText(), "Name 1");
}

TEST_F(ItemsEditorDataGridTest, AnEditOpenedByTypingKeepsTheTypedText) {
    Start(0, 0);
    QTest::keyClicks(grid, "L");
    Settle();
    ASSERT_NE(Editor(), nullptr);
    // Typing "L" opened the editor. Had its text been selected on opening, as after a click, "ima"
    // would have replaced the "L".
    QTest::keyClicks(Editor(), "ima");
    EXPECT_EQ(Editor()->text(), "Lima");
}

TEST_F(ItemsEditorDataGridTest, ARowAddedByTheEditorIsSelectedAndOpened) {
    // Runs the command directly, without a key press in the grid, so the new row can reach the
    // grid only through the model and the itemAdded signal.
    editor->AddItemCmd().Execute();
    Settle();
    EXPECT_TRUE(EditingAt(3, 0));
}

TEST(ItemsEditorDataGridWithoutEditorTest, BehavesAsAPlainGrid) {
    QStandardItemModel model(2, 2);
    QWidget window;
    auto* grid = new ItemsEditorDataGrid(&window);
    grid->setModel(&model);
    window.show();
    EXPECT_EQ(grid->viewModel(), nullptr);
    grid->setCurrentIndex(model.index(0, 0));
    QTest::keyClick(grid, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(grid->IsEditing());
}

TEST(ItemsEditorDataGridFindDescendantTest, SearchesDepthFirstInChildOrderFromTheControlItself) {
    QWidget root;
    auto* branch = new QWidget(&root);
    auto* deep = new QLineEdit(branch);
    // A direct child of the root, yet deeper in child order: a breadth-first search would return
    // this one instead of the nested edit.
    new QLineEdit(&root);
    EXPECT_EQ(ItemsEditorDataGrid::FindDescendant<QLineEdit>(&root), deep);
    EXPECT_EQ(ItemsEditorDataGrid::FindDescendant<QLineEdit>(deep), deep);
    EXPECT_EQ(ItemsEditorDataGrid::FindDescendant<QLineEdit>(nullptr), nullptr);
}

}  // namespace

TEST_F(ItemsEditorDataGridTest, RowsAreFixedAt24AndTheHeaderNeitherMovesResizesNorTakesThePointer) {
    for (int row = 0; row < model.rowCount(); ++row) EXPECT_EQ(grid->rowHeight(row), 24);
    QHeaderView* header = grid->horizontalHeader();
    const int width = grid->columnWidth(0);
    // Through the window, as a real pointer would come.
    QWindow* handle = window.windowHandle();
    // One pixel inside the right edge of the first section, where a resizable header would let the
    // pointer grab the column border.
    const QPoint edge = header->viewport()->mapTo(
        &window, QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) - 1, header->height() / 2));
    QTest::mousePress(handle, Qt::LeftButton, {}, edge);
    QTest::mouseMove(handle, edge + QPoint(40, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, edge + QPoint(40, 0));
    EXPECT_EQ(grid->columnWidth(0), width);
    EXPECT_FALSE(header->sectionsMovable());
    EXPECT_EQ(header->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

TEST_F(ItemsEditorDataGridTest, RowsShowNoNumberColumnAndTheGridNoCornerButton) {
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
    EXPECT_FALSE(grid->isCornerButtonEnabled());
    EXPECT_EQ(grid->viewport()->geometry().left(), grid->frameWidth()) << "the first column starts at the frame";
}
