/*
 * Works the locations editor through its real window: keys typed into cells, button clicks, menu
 * items and the close box, over fake storage and dialogs. Open() shows a window on a given list,
 * TypeInto() leaves a cell editor open, and Settle() lets queued commands and background saves
 * finish before anything is checked. Most cases ask whether what is on screen reaches the rows and
 * the store, and whether refused input leaves them alone. The last case uses the shared window
 * class with an editor of its own, to see which editor may close it.
 */
#include "editor_windows/LocationsEditorView.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <tuple>
#include <vector>

#include "LocationsEditorFakes.h"
#include "controls/InputRefusal.h"
#include "controls/ItemsEditorDataGrid.h"
#include "dialog_services/ThemedIcon.h"

using Ulzo::EditorWindows::LocationsEditorView;
using Response = FakeMessageDialogService::Response;

namespace {

class LocationsEditorViewTest : public testing::Test {
protected:
    // Can be called again for a fresh window. The ASSERT leaves only this function when it fails,
    // and the calling test goes on.
    void Open(const LocationList& locations = {MakeLocation("Lima", -12.05, -77.04), MakeLocation("Oslo", 59.9, 10.75)}) {
        data_ = std::make_shared<FakeLocationsDataService>(locations);
        view_ = std::make_unique<LocationsEditorView>(data_, dialogs_, std::make_shared<FakeLocationsExchangeService>(),
                                                      nullptr, background_.executor, nullptr,
                                                      std::make_shared<FakeStorageProvider>());
        // Watches the model for broken rules, such as wrong row signals, during the whole test and
        // logs them as warnings instead of stopping the process.
        tester_ = std::make_unique<QAbstractItemModelTester>(Grid()->model(),
                                                             QAbstractItemModelTester::FailureReportingMode::Warning);
        view_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    }

    Ulzo::Controls::ItemsEditorDataGrid* Grid() const { return view_->LocationsDataGrid; }

    // Opens the cell for editing and types over its text, leaving the editor open.
    QLineEdit* TypeInto(int row, int column, const QString& text) {
        const QModelIndex index = Grid()->model()->index(row, column);
        Grid()->setCurrentIndex(index);
        Grid()->edit(index);
        // Null when the cell did not open as a line edit, so callers check the result before they
        // type on.
        auto* editor = qobject_cast<QLineEdit*>(Grid()->indexWidget(index));
        if (!editor) return nullptr;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return editor;
    }

    // Lets the queued close command run, and the save it may start.
    void Settle() {
        // The first round runs the queued close command, which may start a save. After the
        // background has settled, the second round handles the events its completion left, such as
        // closing the window.
        QCoreApplication::processEvents();
        background_.Settle();
        QCoreApplication::processEvents();
    }

    EditorBackground background_;
    std::shared_ptr<FakeMessageDialogService> dialogs_ = std::make_shared<FakeMessageDialogService>();
    std::shared_ptr<FakeLocationsDataService> data_;
    std::unique_ptr<LocationsEditorView> view_;
    // Declared after the view so that it is destroyed first, while the model it watches still
    // exists.
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

}  // namespace

TEST_F(LocationsEditorViewTest, CtrlSInsideAnOpenCellSavesTheTypedValue) {
    Open();
    QLineEdit* editor = TypeInto(0, 0, "Lima, Peru");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), "LocationNameEditTextBox");
    // The key goes to the cell's editor and not to the window. The text has to be put into the row
    // before the save starts, or the store would receive the old "Lima".
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    Settle();
    ASSERT_EQ(data_->Saves.size(), 1u);
    std::vector<std::string> saved;
    for (const auto& location : data_->Saves[0]) saved.push_back(location->Name);
    EXPECT_EQ(saved, (std::vector<std::string>{"Lima, Peru", "Oslo"}));
    EXPECT_FALSE(view_->Editor()->IsDirty());
}

TEST_F(LocationsEditorViewTest, CtrlSInACleanEditorIsLeftUnhandled) {
    Open();
    // A key event starts out as accepted, so finding it not accepted shows that the window passed
    // it on. sendEvent handles it at once and leaves it here to be looked at.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "s");
    QApplication::sendEvent(view_.get(), &press);
    EXPECT_FALSE(press.isAccepted());
    EXPECT_TRUE(data_->Saves.empty());
}

TEST_F(LocationsEditorViewTest, CloseBoxWithAnOpenCellEditAsksAboutUnsavedChanges) {
    Open();
    ASSERT_NE(TypeInto(1, 1, "60"), nullptr);
    EXPECT_FALSE(view_->Editor()->IsDirty()) << "the typed text is still in the cell";
    // Closing first has to put the typed 60 into the row. That is what makes the editor dirty, and
    // without it the window would close and lose the text without asking.
    dialogs_->Answers = {Response::Cancel};
    view_->close();
    Settle();
    ASSERT_EQ(dialogs_->Dialogs.size(), 1u);
    EXPECT_EQ(dialogs_->Last().Title, "Unsaved Changes");
    EXPECT_EQ(dialogs_->Last().Owner, view_.get());
    EXPECT_TRUE(view_->isVisible());
    EXPECT_EQ(view_->Editor()->Locations()[1]->Latitude(), 60);

    // The edit is still unsaved after Cancel, so the second close asks again, and No drops it.
    dialogs_->Answers = {Response::No};
    view_->close();
    Settle();
    EXPECT_FALSE(view_->isVisible());
    EXPECT_TRUE(data_->Saves.empty());
}

TEST_F(LocationsEditorViewTest, ExitAndCloseShutACleanEditorWithoutAPrompt) {
    // Each way gets its own window, while the dialogs are shared, so a prompt from any of the
    // three would show up.
    for (const char* way : {"Exit", "Close", "close box"}) {
        Open();
        if (std::string(way) == "Exit") view_->ExitMenuItem->trigger();
        else if (std::string(way) == "Close") view_->CloseLocationsEditorButton->click();
        else view_->close();
        Settle();
        EXPECT_FALSE(view_->isVisible()) << way;
        EXPECT_TRUE(dialogs_->Dialogs.empty()) << way;
    }
}

TEST_F(LocationsEditorViewTest, ButtonsAndMenuItemsFollowTheirCommands) {
    // With no rows there is nothing to save, export or delete, but importing must still be
    // possible.
    Open({});
    EXPECT_FALSE(view_->SaveLocationsButton->isEnabled());
    EXPECT_FALSE(view_->SaveMenuItem->isEnabled());
    EXPECT_FALSE(view_->ExportMenuItem->isEnabled());
    EXPECT_FALSE(view_->DeleteLocationButton->isEnabled());
    EXPECT_TRUE(view_->ImportMenuItem->isEnabled());

    view_->AddLocationButton->click();
    EXPECT_EQ(Grid()->model()->rowCount(), 1);
    EXPECT_TRUE(view_->SaveLocationsButton->isEnabled());
    // Export is enabled by the row alone, although it has no name yet; the names are checked when
    // the command runs.
    EXPECT_TRUE(view_->ExportMenuItem->isEnabled());
    EXPECT_EQ(Grid()->currentIndex().row(), 0) << "the added row is selected";
    EXPECT_TRUE(view_->DeleteLocationButton->isEnabled());

    dialogs_->Answers = {Response::Yes};
    view_->DeleteLocationButton->click();
    EXPECT_EQ(dialogs_->Last().Message, "Delete the selected location?");
    EXPECT_EQ(Grid()->model()->rowCount(), 0);
    EXPECT_FALSE(view_->DeleteLocationButton->isEnabled());
}

TEST_F(LocationsEditorViewTest, NumericCellsTakeOnlyNumbersWithinRange) {
    Open();
    auto& row = *view_->Editor()->Locations()[0];
    auto* model = Grid()->model();
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "-12.05");
    // Text that is no number and a number out of range are both refused by returning false, and
    // the row keeps its value.
    EXPECT_FALSE(model->setData(model->index(0, 1), "north"));
    EXPECT_FALSE(model->setData(model->index(0, 1), "95"));
    EXPECT_EQ(row.Latitude(), -12.05);
    // Exponents are understood on input but not shown: "1e3" is stored as 1000 and displayed as
    // "1000".
    EXPECT_TRUE(model->setData(model->index(0, 3), "1e3"));
    EXPECT_EQ(row.Height(), 1000);
    EXPECT_EQ(model->data(model->index(0, 3)).toString(), "1000");
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "Height (feet)");
}

// A refused cell used to go back without a word.
TEST_F(LocationsEditorViewTest, ARefusedCellSaysWhyUntilAValueIsTaken) {
    Open();
    // The height is refused in two ways: "abc" is no number at all, while "1e300" is one but lies
    // out of range, and only then does the reason name the limits.
    for (const auto& [column, typed, reason] : std::vector<std::tuple<int, QString, QString>>{
             {1, "95", "is not a latitude from -90 to 90"},
             {2, "-181", "is not a longitude from -180 to 180"},
             {3, "abc", "is not a height"},
             {3, "1e300", "is not a height from -1000000 to 1000000 feet"}}) {
        QLineEdit* editor = TypeInto(0, column, typed);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        Settle();
        EXPECT_TRUE(Ulzo::Controls::IsRefusing(*Grid())) << typed.toStdString();
        EXPECT_TRUE(Grid()->toolTip().contains(reason)) << Grid()->toolTip().toStdString();
        // The tip quotes the typed text, so it has to change with each refusal and cannot be left
        // over from the one before.
        EXPECT_TRUE(Grid()->toolTip().contains(typed)) << Grid()->toolTip().toStdString();
    }
    EXPECT_EQ(view_->Editor()->Locations()[0]->Latitude(), -12.05);
    // The last refusal was in the height column and this value goes into the latitude column, so a
    // value taken in any of these cells clears the grid's refusal.
    QLineEdit* editor = TypeInto(0, 1, QStringLiteral("45"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(Ulzo::Controls::IsRefusing(*Grid()));
    EXPECT_EQ(view_->Editor()->Locations()[0]->Latitude(), 45);
}

TEST_F(LocationsEditorViewTest, TheTimeZoneColumnShowsTheZoneOfTheCoordinatesAndIsNotTyped) {
    Open();
    auto* model = Grid()->model();
    ASSERT_EQ(model->columnCount(), 5);
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "Time Zone");
    const QModelIndex zone = model->index(1, 4);
    // Oslo's coordinates do not belong to this zone, so seeing it shows that opening the window
    // did not look it up again.
    EXPECT_EQ(model->data(zone).toString(), "Etc/UTC") << "the zone the location was stored with";
    EXPECT_FALSE(model->flags(zone).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model->setData(zone, "UTC"));
    EXPECT_TRUE(model->flags(model->index(1, 3)).testFlag(Qt::ItemIsEditable));

    // New coordinates bring their zone, and the cell is redrawn.
    QSignalSpy redrawn(model, &QAbstractItemModel::dataChanged);
    // Each write looks the zone up with the row's other coordinate as it stands, so Tokyo's zone
    // is expected only after the second.
    ASSERT_TRUE(model->setData(model->index(1, 1), "35.68"));
    ASSERT_TRUE(model->setData(model->index(1, 2), "139.69"));
    EXPECT_EQ(model->data(zone).toString(), "Asia/Tokyo");
    EXPECT_GE(redrawn.count(), 1);
}

TEST_F(LocationsEditorViewTest, WindowCarriesItsNamesAndIcon) {
    Open();
    EXPECT_EQ(view_->windowTitle(), "Locations Editor");
    EXPECT_EQ(view_->accessibleName(), "LocationsEditorWindow");
    EXPECT_EQ(Grid()->objectName(), "LocationsDataGrid");
    EXPECT_EQ(view_->SaveLocationsButton->accessibleName(), "SaveButton");
    EXPECT_EQ(view_->LocationsEditorDataMenuItem->objectName(), "LocationsEditorDataMenuItem");
    EXPECT_EQ(Ulzo::DialogServices::ThemedIcon::GetGeometry(view_.get()), "LocationGeometry");
    EXPECT_FALSE(view_->windowIcon().isNull());
    EXPECT_EQ(Grid()->viewModel(), view_->Editor().get()) << "the grid was given its editor";
}

TEST_F(LocationsEditorViewTest, EachPairOfButtonsStandsSevenApart) {
    Open();
    // right() is the last pixel inside a rectangle, x + width - 1, hence the extra 1. A button at
    // 10 with a width of 80 ends at 89, and a neighbour at 97 gives 97 - 89 - 1 = 7.
    EXPECT_EQ(view_->DeleteLocationButton->x() - view_->AddLocationButton->geometry().right() - 1, 7);
    EXPECT_EQ(view_->CloseLocationsEditorButton->x() - view_->SaveLocationsButton->geometry().right() - 1, 7);
}

namespace {

// The least an editor can be: never dirty, with commands that do nothing, saving and closing even
// sharing one. RequestClose raises the signal directly, so the window is tested without any editor
// logic.
class PlainEditor final : public Ulzo::Editors::EditorViewModel {
public:
    bool IsDirty() const override { return false; }
    Ulzo::ObjectModel::RelayCommand& AddItemCmd() override { return add_; }
    DeleteItemsCommand& DeleteItemCmd() override { return delete_; }
    Ulzo::ObjectModel::AsyncRelayCommand& SaveItemsCmd() override { return other_; }
    Ulzo::ObjectModel::AsyncRelayCommand& CloseWindowCmd() override { return other_; }
    void RequestClose() { emit closeRequested(); }

private:
    Ulzo::ObjectModel::RelayCommand add_{[]() {}};
    Ulzo::ObjectModel::AsyncRelayCommand other_{[]() {}};
    DeleteItemsCommand delete_{[](const Ulzo::Editors::EditorRowIndexes&) {}};
};

}  // namespace

TEST(ReferenceDataEditorWindow, ClosesWhenTheEditorItShowsAsksAndOnlyThen) {
    Ulzo::EditorWindows::ReferenceDataEditorWindow window;
    PlainEditor shown, replaced;
    window.setViewModel(&replaced);
    // Showing a second editor has to end the window's link to the first.
    window.setViewModel(&shown);
    window.show();
    // The replaced editor asks first, while the window is still open; a link left over from it
    // would close the window here.
    replaced.RequestClose();
    EXPECT_TRUE(window.isVisible()) << "an editor the window no longer shows closes nothing";
    shown.RequestClose();
    EXPECT_FALSE(window.isVisible());
}
