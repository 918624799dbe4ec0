/*
 * Drives the locations editor's view model without its window. A test builds an editor over a
 * stored list, changes rows as the grid would, runs a command and then looks at what reached the
 * store, the CSV service, the pickers and the dialogs. Commands that work in the background only
 * start it, so results are checked after the background has settled, and some tests use the gap
 * before that to edit rows or destroy the editor. The closing tests check by themselves the rows'
 * value ranges, change signals and time zone rule.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QSignalSpy>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#include "LocationsEditorFakes.h"
#include "timezone/TimeZoneLookup.h"

using Ulzo::Editors::EditorRowIndexes;
using Ulzo::Editors::LocationsEditorViewModel;
using Ulzo::Editors::ObservableLocation;
using Response = FakeMessageDialogService::Response;

namespace {

class LocationsEditorTest : public testing::Test {
protected:
    // Each call replaces the store and the editor, so a reference from an earlier call must not be
    // used afterwards. The dialogs, exchange service and pickers stay, along with what they have
    // recorded.
    LocationsEditorViewModel& Editor(const LocationList& locations = {}) {
        data_ = std::make_shared<FakeLocationsDataService>(locations);
        editor_ = std::make_shared<LocationsEditorViewModel>(&owner_, data_, dialogs_, exchange_, nullptr,
                                                             background_.executor, files_);
        QObject::connect(editor_.get(), &LocationsEditorViewModel::closeRequested, [this] { ++closeRequests_; });
        return *editor_;
    }

    const ObservableLocation& Row(std::size_t index) const { return *editor_->Locations()[index]; }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (const auto& row : editor_->Locations()) names.push_back(row->Name());
        return names;
    }
    static std::vector<std::string> Names(const LocationList& locations) {
        std::vector<std::string> names;
        for (const auto& location : locations) names.push_back(location->Name);
        return names;
    }
    // Each runs the command to its end, background work included.
    void Save() { Run(editor_->SaveItemsCmd()); }
    void Close() { Run(editor_->CloseWindowCmd()); }
    void Import() { Run(editor_->ImportLocationsCmd()); }
    void Export() { Run(editor_->ExportLocationsCmd()); }
    // Execute returns while the work is still going on; Settle waits for it and lets its
    // completion run. Tests that need to act in between call Execute themselves and settle later.
    void Run(Ulzo::ObjectModel::AsyncRelayCommand& command) {
        command.Execute();
        background_.Settle();
    }
    // Deleting and adding are done by the time Execute returns, the fake having its answer ready,
    // so neither needs to settle.
    void Delete(EditorRowIndexes rows) { editor_->DeleteItemCmd().Execute(rows); }
    void Add() { editor_->AddItemCmd().Execute(); }

    // Members are destroyed in reverse order, so the editor goes before the services, the owner
    // widget and the background it was given. Keep it below them.
    EditorBackground background_;
    QWidget owner_;
    std::shared_ptr<FakeMessageDialogService> dialogs_ = std::make_shared<FakeMessageDialogService>();
    std::shared_ptr<FakeLocationsExchangeService> exchange_ = std::make_shared<FakeLocationsExchangeService>();
    std::shared_ptr<FakeStorageProvider> files_ = std::make_shared<FakeStorageProvider>();
    std::shared_ptr<FakeLocationsDataService> data_;
    std::shared_ptr<LocationsEditorViewModel> editor_;
    int closeRequests_ = 0;
};

}  // namespace

TEST_F(LocationsEditorTest, LoadedRowsCopyTheStoredLocationsAndMarkNothingDirty) {
    auto stored = MakeLocation("Paris", 48.85, 2.35);
    // A zone no lookup would return, so that a copied value can be told from one worked out from
    // the coordinates.
    stored->TimeZoneId = "Outdated/Zone";
    auto& editor = Editor({stored, MakeLocation("Lima")});
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Paris", "Lima"}));
    EXPECT_EQ(Row(0).TimeZoneId(), "Outdated/Zone") << "copied as it is, without a lookup";
    EXPECT_EQ(Row(0).Latitude(), 48.85);
    EXPECT_FALSE(editor.IsDirty());
    EXPECT_FALSE(editor.SaveItemsCmd().CanExecute());
    EXPECT_TRUE(editor.ExportLocationsCmd().CanExecute());
    // This builds a second, empty editor in place of the first, so the reference above is not to
    // be used from here on.
    EXPECT_FALSE(Editor().ExportLocationsCmd().CanExecute()) << "nothing to export";
}

TEST_F(LocationsEditorTest, AddedRowIsSelectedAnnouncedAndLeftOutOfTheSaveUntilTouched) {
    auto& editor = Editor({MakeLocation("Lima")});
    int added = 0;
    QObject::connect(&editor, &LocationsEditorViewModel::itemAdded, [&] { ++added; });
    QSignalSpy selectionChanges(&editor, &LocationsEditorViewModel::SelectedItemChanged);
    QSignalSpy dirtyChanges(&editor, &LocationsEditorViewModel::IsDirtyChanged);
    Add();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(editor.SelectedLocation(), editor.Locations()[1]);
    EXPECT_EQ(selectionChanges.count(), 1);
    EXPECT_EQ(dirtyChanges.count(), 1);
    // A new row starts at latitude 0 and longitude 0 and already carries the zone of that point.
    EXPECT_EQ(Row(1).TimeZoneId(), Ulzo::TimeZone::TimeZoneLookup::GetTimeZoneId(0, 0));
    EXPECT_TRUE(editor.IsDirty());

    // A row with no name and no edits holds nothing to lose. The save leaves it out without a
    // word, and the editor is clean afterwards although the row is still there.
    Save();
    EXPECT_TRUE(dialogs_->Dialogs.empty()) << "an untouched row is not reported";
    EXPECT_EQ(Names(data_->Saves.back()), std::vector<std::string>{"Lima"});
    EXPECT_EQ(editor.Locations().Count(), 2u) << "it stays in the grid";
    EXPECT_FALSE(editor.IsDirty());
}

TEST_F(LocationsEditorTest, EditedUnnamedRowsAreReportedAndKeepTheEditorDirty) {
    auto& editor = Editor({MakeLocation("Lima")});
    Add();
    // One edited value is enough to make the unnamed row data, which has to be reported when the
    // save leaves it out.
    editor.Locations()[1]->SetLatitude(12.5);
    Save();
    EXPECT_EQ(Names(data_->Saves.back()), std::vector<std::string>{"Lima"});
    EXPECT_EQ(dialogs_->Last().Kind, "Info");
    EXPECT_EQ(dialogs_->Last().Title, "Unnamed Row Not Saved");
    EXPECT_EQ(dialogs_->Last().Message,
              "1 location has no name, so it was left out of the save. Give it a name and save again, or it will be "
              "lost when this window closes.");
    EXPECT_TRUE(editor.IsDirty());

    // The row from before is still unnamed, so with this one two rows are left out and the message
    // takes its plural form.
    Add();
    editor.Locations()[2]->SetName("   ");  // blank is no name
    Save();
    EXPECT_EQ(dialogs_->Last().Title, "Unnamed Rows Not Saved");
    EXPECT_EQ(dialogs_->Last().Message,
              "2 locations have no name, so they were left out of the save. Give them names and save again, or they "
              "will be lost when this window closes.");

    // The named row was saved, but the two left out keep the editor dirty, so closing still has to
    // ask.
    dialogs_->Answers = {Response::Cancel};
    Close();
    EXPECT_EQ(dialogs_->Last().Title, "Unsaved Changes");
    EXPECT_EQ(dialogs_->Last().Message, "Would you like to save your changes before closing?");
    EXPECT_EQ(closeRequests_, 0);
    EXPECT_TRUE(editor.IsDirty());
}

TEST_F(LocationsEditorTest, DeleteAsksFirstAndKeepsASelectionNearTheDeletedRows) {
    auto& editor = Editor({MakeLocation("A"), MakeLocation("B"), MakeLocation("C")});
    // A refused delete leaves the rows as they were and must not mark the editor dirty.
    dialogs_->Answers = {Response::No};
    Delete({0, 1});
    EXPECT_EQ(dialogs_->Last().Title, "Confirmation Request");
    EXPECT_EQ(dialogs_->Last().Message, "Delete the selected locations?");
    EXPECT_EQ(RowNames().size(), 3u);
    EXPECT_FALSE(editor.IsDirty());

    // The selected row is the last of three. Once index 2 is gone only 0 and 1 remain, so the
    // selection has to fall back to index 1.
    editor.SetSelectedLocation(editor.Locations()[2]);
    dialogs_->Answers = {Response::Yes};
    Delete({2});
    EXPECT_EQ(dialogs_->Last().Message, "Delete the selected location?");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(editor.SelectedLocation(), editor.Locations()[1]) << "the new last row";
    EXPECT_TRUE(editor.IsDirty());

    dialogs_->Answers = {Response::Yes};
    editor.DeleteItemCmd().Execute(EditorRowIndexes{0, 1});
    EXPECT_TRUE(editor.Locations().Empty());
    EXPECT_EQ(editor.SelectedLocation(), nullptr);
    // The command needs at least one row, and each index has to exist: with an empty grid even
    // index 0 is refused.
    EXPECT_FALSE(editor.DeleteItemCmd().CanExecute(EditorRowIndexes{}));
    EXPECT_FALSE(editor.DeleteItemCmd().CanExecute(EditorRowIndexes{0})) << "no such row any more";
}

TEST_F(LocationsEditorTest, SaveImportAndExportRunOnAWorkerWhileTheEditorStaysUsable) {
    auto& editor = Editor({MakeLocation("Lima")});
    files_->OpenPath = "/tmp/in.csv";
    files_->SavePath = "/tmp/out.csv";
    exchange_->ToRead = {MakeLocation("Oslo")};
    // The thread id is held by reference because the worker sets it during the run; a copy made
    // here would still be the empty id.
    struct Case {
        const char* Name;
        Ulzo::ObjectModel::AsyncRelayCommand& Command;
        const std::thread::id& WorkThread;
        std::string DoneTitle;  // empty: none
    };
    for (const Case& c : {Case{"save", editor.SaveItemsCmd(), data_->WriteThread, ""},
                          Case{"import", editor.ImportLocationsCmd(), exchange_->WorkThread, "Import Successful"},
                          Case{"export", editor.ExportLocationsCmd(), exchange_->WorkThread, "Export Successful"}}) {
        // Save can run only on a dirty editor, so a height is changed ahead of each case.
        editor.Locations()[0]->SetHeight(editor.Locations()[0]->Height() + 1);
        // The dialogs of earlier cases stay in the list, so a quiet start is judged by an
        // unchanged count and not by an empty list.
        const auto shown = dialogs_->Dialogs.size();
        c.Command.Execute();
        EXPECT_TRUE(c.Command.IsRunning()) << c.Name << ": the command returns while its work goes on";
        EXPECT_FALSE(c.Command.CanExecute()) << c.Name << ": and refuses a second run meanwhile";
        EXPECT_EQ(dialogs_->Dialogs.size(), shown) << c.Name;
        background_.Settle();
        EXPECT_FALSE(c.Command.IsRunning()) << c.Name;
        // The work has to have run off the test's thread, while its closing dialog is raised from
        // the completion that Settle lets run.
        EXPECT_NE(c.WorkThread, std::this_thread::get_id()) << c.Name;
        if (!c.DoneTitle.empty()) {
            EXPECT_EQ(dialogs_->Last().Title, c.DoneTitle) << c.Name;
        }
    }
    EXPECT_EQ(data_->PublishThread, std::this_thread::get_id()) << "the shared list changes on the UI thread only";
}

TEST_F(LocationsEditorTest, AnEditMadeWhileTheSaveRunsKeepsTheEditorDirtyAndTheWindowOpen) {
    auto& editor = Editor({MakeLocation("Lima")});
    // The promise holds the worker inside Write until the row has been edited, which fixes the
    // order of save and edit. The future is shared because std::function needs a callable that can
    // be copied, and a plain future can only be moved.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    data_->OnSave = [released](const LocationList& saved) {
        // Bounded, so that a save on the test's own thread fails instead of hanging.
        released.wait_for(std::chrono::seconds(5));
        return saved;
    };
    editor.Locations()[0]->SetHeight(5);
    dialogs_->Answers = {Response::Yes};
    // Execute is called directly: Close() would also settle, and so wait for a worker that is not
    // released until two lines further down.
    editor.CloseWindowCmd().Execute();
    // The save already has its own copy of the row, so this name must not appear in Saves[0]. It
    // also makes the finished save out of date, and closing now would lose it.
    editor.Locations()[0]->SetName("Lima, Peru");
    release.set_value();
    background_.Settle();

    ASSERT_EQ(data_->Saves.size(), 1u);
    EXPECT_EQ(Names(data_->Saves[0]), std::vector<std::string>{"Lima"}) << "the rows as they were when the save began";
    EXPECT_TRUE(editor.IsDirty());
    EXPECT_EQ(closeRequests_, 0);

    // An empty function puts Write back to returning what it was given, so the second save goes
    // through and the window may close.
    data_->OnSave = {};
    dialogs_->Answers = {Response::Yes};
    Close();
    EXPECT_FALSE(editor.IsDirty());
    EXPECT_EQ(closeRequests_, 1);
}

TEST_F(LocationsEditorTest, WorkThatEndsAfterTheEditorHasGoneStillReachesTheStoreAndNothingElse) {
    auto& editor = Editor({MakeLocation("Lima")});
    editor.Locations()[0]->SetName("Lima, Peru");
    files_->SavePath = "/tmp/out.csv";
    editor.SaveItemsCmd().Execute();
    editor.ExportLocationsCmd().Execute();
    // The editor goes while a save and an export are both unfinished, so their completions have to
    // run without it. The save must still publish, or the shared list would differ from the store;
    // the dialogs have lost their editor and stay away.
    editor_.reset();
    background_.Settle();
    ASSERT_EQ(data_->Published.size(), 1u);
    EXPECT_EQ(Names(data_->Published[0]), std::vector<std::string>{"Lima, Peru"});
    EXPECT_TRUE(dialogs_->Dialogs.empty()) << "no report from an editor that has gone";
}

TEST_F(LocationsEditorTest, StoredListIsReconciledWithTheRowsByIdentity) {
    auto& editor = Editor({MakeLocation("A"), MakeLocation("B"), MakeLocation("C")});
    editor.Locations()[0]->SetHeight(1);
    // The selection is put on the row that the store is about to drop, at index 1.
    editor.SetSelectedLocation(editor.Locations()[1]);
    // A pointer that no row was saved as, so the editor can only take it as a new row. The
    // pointers handed back unchanged are how "A" and "C" are recognised as rows it already has.
    const auto other = MakeLocation("Added elsewhere");
    // The store lost "B" and gained a location this editor never saved.
    data_->OnSave = [&](const LocationList& saved) { return LocationList{saved[0], saved[2], other}; };
    Save();
    // The save receives A, B and C in that order, so saved[0] and saved[2] are A and C. Row B
    // goes, C moves up to index 1 and takes over the selection, and the new location is put at the
    // end.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "C", "Added elsewhere"}));
    EXPECT_EQ(editor.SelectedLocation(), editor.Locations()[1]) << "the row that took the deleted row's place";
    EXPECT_FALSE(editor.IsDirty());

    // The joined row is no untouched new row: clearing its name is data left out.
    data_->OnSave = {};
    editor.Locations()[2]->SetName("");
    Save();
    EXPECT_EQ(dialogs_->Last().Title, "Unnamed Row Not Saved");
}

TEST_F(LocationsEditorTest, SaveSortsByNameWhileExportKeepsGridOrder) {
    auto& editor = Editor({MakeLocation("b"), MakeLocation("Z"), MakeLocation("a")});
    // Any edit will do here; without one the save command has nothing to do.
    editor.Locations()[0]->SetHeight(3);
    Save();
    // Capital letters come before small ones in ordinal order, so "Z" leads. An order that ignored
    // case would give a, b, Z.
    EXPECT_EQ(Names(data_->Saves.back()), (std::vector<std::string>{"Z", "a", "b"})) << "ordinal order";

    files_->SavePath = "/tmp/out.csv";
    Export();
    ASSERT_EQ(exchange_->Written.size(), 1u);
    // The sort is applied to the list handed to the store and not to the rows, so an export after
    // the save still follows the grid.
    EXPECT_EQ(Names(exchange_->Written[0].second), (std::vector<std::string>{"b", "Z", "a"}));
}

TEST_F(LocationsEditorTest, ExportAsksForAFileAndReportsWhatItWrote) {
    Editor({MakeLocation(" Lima ")});
    // The unnamed row is left out of the file and of the count, so the message speaks of one
    // location.
    Add();
    files_->SavePath = "/tmp/locations.csv";
    Export();
    ASSERT_EQ(files_->SaveRequests.size(), 1u);
    const auto& request = files_->SaveRequests[0];
    EXPECT_EQ(request.Title, "Export Locations to CSV");
    EXPECT_EQ(request.DefaultExtension, "csv");
    EXPECT_EQ(request.SuggestedFileName, "Locations_" + QDate::currentDate().toString("yyyy-MM-dd").toStdString());
    ASSERT_EQ(request.FileTypeChoices.size(), 1u);
    EXPECT_EQ(request.FileTypeChoices[0].Name, "CSV Files");
    EXPECT_EQ(request.FileTypeChoices[0].Patterns, std::vector<std::string>{"*.csv"});
    EXPECT_EQ(Names(exchange_->Written.at(0).second), std::vector<std::string>{" Lima "}) << "names are not trimmed";
    EXPECT_EQ(dialogs_->Last().Title, "Export Successful");
    EXPECT_EQ(dialogs_->Last().Message, "Successfully exported 1 locations to:\n/tmp/locations.csv");

    const auto shown = dialogs_->Dialogs.size();
    // With no path the picker counts as cancelled: no file is written, and neither success nor
    // failure is reported.
    files_->SavePath.reset();
    Export();
    EXPECT_EQ(dialogs_->Dialogs.size(), shown) << "a cancelled picker says nothing";

    files_->SavePath = "/tmp/locations.csv";
    // The failure's own text is put after a fixed first sentence and a blank line.
    exchange_->Failure = "Access denied";
    Export();
    EXPECT_EQ(dialogs_->Last().Title, "Error");
    EXPECT_EQ(dialogs_->Last().Message, "The following error occurred while exporting locations:\r\n\r\nAccess denied");
}

TEST_F(LocationsEditorTest, ExportWithoutNamedRowsOpensNoPicker) {
    Editor();
    // The row makes the grid non-empty, but it has no name. Names are checked before the picker
    // opens, so the user is not asked for a file that would have nothing in it.
    Add();
    Export();
    EXPECT_TRUE(files_->SaveRequests.empty());
    EXPECT_EQ(dialogs_->Last().Title, "No Locations to Export");
    EXPECT_EQ(dialogs_->Last().Message, "There are no valid locations to export. Locations must have names.");
}

TEST_F(LocationsEditorTest, ImportAppendsTheReadLocationsAndReports) {
    auto& editor = Editor({MakeLocation("Lima")});
    files_->OpenPath = "/tmp/in.csv";
    exchange_->ToRead = {MakeLocation("Oslo")};
    Import();
    const auto& request = files_->OpenRequests.at(0);
    EXPECT_EQ(request.Title, "Select CSV File to Import");
    EXPECT_FALSE(request.AllowMultiple);
    ASSERT_EQ(request.FileTypeFilter.size(), 2u);
    EXPECT_EQ(request.FileTypeFilter[0].Name, "CSV Files");
    EXPECT_EQ(request.FileTypeFilter[1].Patterns, std::vector<std::string>{"*.*"});
    EXPECT_EQ(exchange_->ReadPaths, std::vector<std::string>{"/tmp/in.csv"});
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Lima", "Oslo"}));
    // Imported rows are added at the end without taking the selection.
    EXPECT_EQ(editor.SelectedLocation(), nullptr);
    EXPECT_TRUE(editor.IsDirty());
    EXPECT_EQ(dialogs_->Last().Title, "Import Successful");
    EXPECT_EQ(dialogs_->Last().Message, "Successfully imported 1 locations.");

    // The read throws before it returns ToRead, so a failed import adds no row and the count stays
    // at two.
    exchange_->Failure = "Line 3 cannot be read";
    Import();
    EXPECT_EQ(dialogs_->Last().Title, "Error");
    EXPECT_EQ(dialogs_->Last().Message,
              "The following error occurred while importing locations:\r\n\r\nLine 3 cannot be read");
    EXPECT_EQ(RowNames().size(), 2u);
}

TEST_F(LocationsEditorTest, FailedSaveKeepsRowsAndDirtinessAndTheWindowOpen) {
    auto& editor = Editor({MakeLocation("Lima")});
    editor.Locations()[0]->SetName("Lima, Peru");
    // The return type is spelled out because a lambda that only throws would be taken to return
    // void, which does not fit OnSave.
    data_->OnSave = [](const LocationList&) -> LocationList { throw std::runtime_error("The file is locked"); };
    // Yes on closing means save first and close after, so a failed save also has to call off the
    // close.
    dialogs_->Answers = {Response::Yes};
    Close();
    EXPECT_EQ(dialogs_->Last().Title, "Error");
    EXPECT_EQ(dialogs_->Last().Message,
              "The following error occurred while saving the location data:\r\n\r\nThe file is locked");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Lima, Peru"});
    EXPECT_TRUE(editor.IsDirty());
    EXPECT_EQ(closeRequests_, 0);
}

TEST_F(LocationsEditorTest, CloseAsksOnlyWhenDirtyAndNoClosesWithoutSaving) {
    auto& editor = Editor({MakeLocation("Lima")});
    Close();
    EXPECT_EQ(closeRequests_, 1);
    EXPECT_TRUE(dialogs_->Dialogs.empty());

    editor.Locations()[0]->SetLongitude(-77);
    Close();  // closed without a button: Cancel
    EXPECT_EQ(closeRequests_, 1);
    // No lets the window close but saves nothing and does not clean the editor, which is why the
    // next Close asks again and can still save.
    dialogs_->Answers = {Response::No};
    Close();
    EXPECT_EQ(closeRequests_, 2);
    EXPECT_TRUE(data_->Saves.empty());

    dialogs_->Answers = {Response::Yes};
    Close();
    EXPECT_EQ(closeRequests_, 3);
    EXPECT_EQ(data_->Saves.size(), 1u);
}

TEST_F(LocationsEditorTest, EqualRowsAreSavedAsTwoLocations) {
    auto& editor = Editor({MakeLocation("Twin"), MakeLocation("Twin")});
    // Both rows get the same height, so they stay equal in every value and only their pointers
    // tell them apart. A match by value would merge them.
    editor.Locations()[0]->SetHeight(2);
    editor.Locations()[1]->SetHeight(2);
    Save();
    ASSERT_EQ(data_->Saves.back().size(), 2u);
    EXPECT_NE(data_->Saves.back()[0], data_->Saves.back()[1]);
}

namespace {

// Records the change signals a row raises, in order, by property.
void RecordChanges(ObservableLocation& row, QObject& context, std::vector<std::string>& announced) {
    // The list is captured by reference, so it has to live for as long as the row may raise
    // signals.
    const auto record = [&](void (ObservableLocation::*changed)(), const char* name) {
        QObject::connect(&row, changed, &context, [&announced, name] { announced.emplace_back(name); });
    };
    record(&ObservableLocation::NameChanged, "Name");
    record(&ObservableLocation::TimeZoneIdChanged, "TimeZoneId");
    record(&ObservableLocation::LatitudeChanged, "Latitude");
    record(&ObservableLocation::LongitudeChanged, "Longitude");
    record(&ObservableLocation::HeightChanged, "Height");
}

}  // namespace

TEST(ObservableLocation, CoordinatesOutsideTheirRangesAreDroppedSilently) {
    ObservableLocation row;
    QObject context;
    std::vector<std::string> announced;
    RecordChanges(row, context, announced);
    // NaN is false in every comparison, so a check for "below -90 or above 90" would let it
    // through. It is tried for each of the three values for that reason.
    for (double latitude : {90.000001, -90.5, std::nan("")}) row.SetLatitude(latitude);
    for (double longitude : {180.01, -181.0, std::nan("")}) row.SetLongitude(longitude);
    // A height lies within a million feet of sea level.
    for (double height : {HUGE_VAL, -HUGE_VAL, std::nan(""), 1e300, -1000000.5}) row.SetHeight(height);
    // A refused value raises no signal and leaves the row at what it had, here the 0 it started
    // with.
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(row.Latitude(), 0);

    // The limits themselves are allowed: exactly 90 is taken, while 90.000001 was dropped above.
    for (double latitude : {90.0, -90.0}) {
        row.SetLatitude(latitude);
        EXPECT_EQ(row.Latitude(), latitude);
    }
    for (double longitude : {180.0, -180.0}) {
        row.SetLongitude(longitude);
        EXPECT_EQ(row.Longitude(), longitude);
    }
    for (double height : {1000000.0, -1000000.0}) {
        row.SetHeight(height);
        EXPECT_EQ(row.Height(), height);
    }
    EXPECT_FALSE(ObservableLocation::IsValidLatitude(std::nan("")));
    EXPECT_FALSE(ObservableLocation::IsValidLongitude(std::nan("")));
}

TEST(ObservableLocation, TimeZoneFollowsCoordinateChangesOnly) {
    Location stored("Tokyo", "Outdated/Zone", 35.68, 139.69, 10);
    ObservableLocation row(stored);
    QObject context;
    std::vector<std::string> announced;
    RecordChanges(row, context, announced);
    // The latitude is the one the row already has, so it counts as no change: it raises no signal
    // and starts no lookup. Only the height is announced.
    row.SetLatitude(35.68);
    row.SetHeight(20);
    EXPECT_EQ(row.TimeZoneId(), "Outdated/Zone") << "same coordinate and height leave the zone";
    EXPECT_EQ(announced, std::vector<std::string>{"Height"});
    // Going from 139.69 to 139.7 is a real change, so the stored zone gives way to the one looked
    // up for the new pair.
    row.SetLongitude(139.7);
    EXPECT_EQ(row.TimeZoneId(), Ulzo::TimeZone::TimeZoneLookup::GetTimeZoneId(35.68, 139.7));
    EXPECT_EQ(row.TimeZoneId(), "Asia/Tokyo");
}
