/*
 * Checks the key classification functions and the Escape handling of a grid cell. The plain tests
 * pass key codes and strings straight to static functions. The fixture tests show a QTableView
 * over a two-row model and open a real cell editor through Edit, because the answers there depend
 * on whether a cell is being edited.
 */
#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include "InputTestSupport.h"
#include "controls/DataGridCellEscape.h"
#include "controls/InputKey.h"

using Ulzo::Controls::DataGridCellEscape;
using Ulzo::Controls::InputKey;

namespace {

TEST(InputKeyTest, NavigationAndNumericKeys) {
    for (const int key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Up,
                          Qt::Key_Right, Qt::Key_Down}) {
        EXPECT_TRUE(InputKey::IsNavigationKey(key)) << key;
    }
    for (const int key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Return, Qt::Key_0}) {
        EXPECT_FALSE(InputKey::IsNavigationKey(key)) << key;
    }
    EXPECT_TRUE(InputKey::IsNumericKey(Qt::Key_0));
    EXPECT_TRUE(InputKey::IsNumericKey(Qt::Key_9));
    EXPECT_FALSE(InputKey::IsNumericKey(Qt::Key_A));
    EXPECT_FALSE(InputKey::IsNumericKey(Qt::Key_Minus));
}

TEST(InputKeyTest, KeepDigitsKeepsOnlyAsciiDigitsInOrder) {
    EXPECT_EQ(InputKey::KeepDigits(QStringLiteral("a1 b2-3")), QStringLiteral("123"));
    // The bytes D9 A3 are UTF-8 for U+0663, the Arabic-Indic three, which Unicode also classes as
    // a digit; only the ASCII 4 may remain. The literal is split because "\xa34" would be read as
    // one longer hex escape.
    EXPECT_EQ(InputKey::KeepDigits(QString::fromUtf8("\xd9\xa3" "4")), QStringLiteral("4"));
    EXPECT_EQ(InputKey::KeepDigits(QString()), QString());
}

class GridTest : public testing::Test {
protected:
    GridTest() : model_(2, 1) {
        model_.setItem(0, 0, new QStandardItem(QStringLiteral("old")));
        model_.setItem(1, 0, new QStandardItem(QStringLiteral("other")));
        view_.setModel(&model_);
        InputTests::ShowActive(view_);
    }

    // Makes the cell current, opens its editor and drains the events before looking for the line
    // edit below the viewport. The result is null when no editor appeared, so callers assert it
    // first.
    QLineEdit* Edit(int row) {
        const QModelIndex index = model_.index(row, 0);
        view_.setCurrentIndex(index);
        view_.edit(index);
        InputTests::Drain();
        return view_.viewport()->findChild<QLineEdit*>();
    }

    // The view does not own its model. Declared first, the model is destroyed after the view that
    // uses it.
    QStandardItemModel model_;
    QTableView view_;
};

TEST_F(GridTest, RowDeleteKeysCountOnlyOutsideACellBeingEdited) {
    const QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    const QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    const QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    view_.setCurrentIndex(model_.index(0, 0));
    EXPECT_TRUE(InputKey::IsGridRowDeleteKey(del, &view_));
    EXPECT_TRUE(InputKey::IsGridRowDeleteKey(back, &view_));
    EXPECT_TRUE(InputKey::IsGridRowDeleteKey(del, &model_)) << "not a visual element";
    EXPECT_FALSE(InputKey::IsGridRowDeleteKey(letter, &view_));

    QLineEdit* editor = Edit(0);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(InputKey::IsGridRowDeleteKey(del, editor)) << "from the text box inside the cell";
    // The same key on the same view counted before the editor opened, so the view's editing state
    // decides, not just the widget passed in.
    EXPECT_FALSE(InputKey::IsGridRowDeleteKey(del, &view_)) << "on the cell being edited";
}

TEST_F(GridTest, EscapeDiscardsTheTypedTextBeforeTheEditIsCancelled) {
    DataGridCellEscape::DiscardTypedTextOnEscape(view_);
    QLineEdit* editor = Edit(0);
    ASSERT_NE(editor, nullptr);
    QString textWhenClosed;
    // The text is read while closeEditor is being emitted, since the editor may be gone once the
    // key has been handled.
    QObject::connect(view_.itemDelegateForIndex(model_.index(0, 0)), &QAbstractItemDelegate::closeEditor, &view_,
                     [&](QWidget* closing) { textWhenClosed = static_cast<QLineEdit*>(closing)->text(); });
    editor->setText(QStringLiteral("typed"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(textWhenClosed, QStringLiteral("old"));
    EXPECT_EQ(model_.item(0, 0)->text(), QStringLiteral("old"));
}

}  // namespace
