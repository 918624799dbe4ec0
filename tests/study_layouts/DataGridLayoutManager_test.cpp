/*
 * Checks how a grid's column layout travels between the grid, the study that owns it and a JSON
 * file of defaults. Entries are matched to columns by identifier, and those without a match are
 * passed over. The first tests work on a FakeLayoutGrid and need no store; the fixture's tests
 * write a JSON file named after the layout into a temporary folder, where the manager finds it.
 * Timing matters in those: a successful read is kept, while an absent file is looked for again at
 * the next call.
 */
#include "study_layouts/DataGridLayoutManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FakeLayoutGrid.h"

using namespace Ulzo::StudyLayouts;

namespace {

class TempProductFolder : public Ulzo::Services::IAppDataService {
public:
    // Must be constructed while a test is running, as the fixture's member is: current_test_info()
    // is null outside a test.
    TempProductFolder() {
        // Tests run side by side in separate processes, whose objects may sit
        // at the same address: the name carries the process and the test.
        folder_ = std::filesystem::temp_directory_path() /
                  ("ulzo-layouts-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run never reaches the destructor, and a later process may get the same id; a
        // file left behind would then upset a test that expects none.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~TempProductFolder() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path ProductFolder() override { return folder_; }
    std::filesystem::path SharedFolder() override { return folder_; }
    std::filesystem::path GetThemeSettingsFilePath() override { return folder_ / "theme.json"; }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path folder_;
};

using Layout = Ulzo::StudyLayouts::DataGridLayout;

class Study : public IDataGridLayoutHolder {
public:
    std::shared_ptr<Layout> DataGridLayout() const override { return layout; }
    void SetDataGridLayout(std::shared_ptr<Layout> value) override { layout = std::move(value); }
    std::shared_ptr<Layout> layout = std::make_shared<Layout>();
};

std::shared_ptr<DataGridLayout> LayoutOf(std::initializer_list<ColumnLayout> entries) {
    auto layout = std::make_shared<DataGridLayout>();
    for (const auto& entry : entries) layout->ColumnLayouts().Add(std::make_shared<ColumnLayout>(entry));
    return layout;
}

FakeLayoutGrid ThreeColumnGrid() { return FakeLayoutGrid({"DateTime", "RecordMetrics[0]", "RecordMetrics[1]"}); }

}  // namespace

// The stored -4 and 99 lie outside the positions 0 to 2 and are pulled into range. DateTime would
// then land last, but the identifier passed to the call puts it at 0, with RecordMetrics[1] next.
// The entries for RecordMetrics[7] and for no identifier hide nothing, as no column answers to
// them.
TEST(DataGridLayoutManagerApply, ClampsIndexesKeepsDateTimeFirstAndIgnoresUnknownColumns) {
    auto grid = ThreeColumnGrid();
    auto layout = LayoutOf({{"RecordMetrics[1]", -4, true},
                            {"DateTime", 99, true},
                            {"RecordMetrics[7]", 0, false},
                            {std::nullopt, 0, false},
                            {"RecordMetrics[0]", 1, false}});
    DataGridLayoutManager::ApplyColumnLayouts(grid, *layout, std::string("DateTime"));
    EXPECT_EQ(grid.DisplayOrder(), (std::vector<std::string>{"DateTime", "RecordMetrics[1]", "RecordMetrics[0]"}));
    EXPECT_FALSE(grid.IsColumnVisible(1));
    EXPECT_TRUE(grid.IsColumnVisible(2));
}

// The stored index decides the order, not the place in the list: the entry with 0 is applied first
// and the one with 2 after it, so the column ends at 2 and hidden.
TEST(DataGridLayoutManagerApply, DuplicateEntriesApplyInStoredIndexOrderAndTheLastWins) {
    auto grid = ThreeColumnGrid();
    auto layout = LayoutOf({{"RecordMetrics[0]", 2, false}, {"RecordMetrics[0]", 0, true}});
    DataGridLayoutManager::ApplyColumnLayouts(grid, *layout, std::nullopt);
    EXPECT_EQ(grid.ColumnDisplayIndex(1), 2);
    EXPECT_FALSE(grid.IsColumnVisible(1));
}

// Moving column 3 to the front gives the display order 3, 0, 1, 2, so DateTime is captured with
// index 1 yet still comes first in the list. Columns 1 and 2 have a missing and an empty
// identifier and get no entry.
TEST(DataGridLayoutManagerCapture, UsesCollectionOrderSkipsUntaggedAndReadsPreferredVisibility) {
    FakeLayoutGrid grid({"DateTime", std::nullopt, std::string(), "RecordMetrics[0]"});
    grid.SetColumnDisplayIndex(3, 0);
    grid.visible[3] = false;
    auto store = std::unique_ptr<Ulzo::Services::IJsonFileStore<DataGridLayout>>();
    DataGridLayoutManager manager("Layout", std::move(store));
    manager.VisibilityReader = [](const ILayoutGrid& g, std::size_t column) { return column == 3 || g.IsColumnVisible(column); };

    const auto layout = manager.CaptureLayout(grid);
    ASSERT_EQ(layout->ColumnLayouts().Count(), 2u);
    EXPECT_EQ(*layout->ColumnLayouts()[0]->Identifier(), "DateTime");
    EXPECT_EQ(layout->ColumnLayouts()[0]->DisplayIndex(), 1);
    EXPECT_EQ(*layout->ColumnLayouts()[1]->Identifier(), "RecordMetrics[0]");
    EXPECT_EQ(layout->ColumnLayouts()[1]->DisplayIndex(), 0);
    EXPECT_TRUE(layout->ColumnLayouts()[1]->IsVisible());

    EXPECT_EQ(manager.CaptureLayout(FakeLayoutGrid({std::nullopt, std::nullopt}))->ColumnLayouts().Count(), 0u);
}

// Saving must keep the layout object and replace its entries; otherwise whatever is connected to
// the list's Changed signal would go on listening to an object the study no longer uses.
TEST(DataGridLayoutManagerSave, RefillsTheStudysOwnLayoutObjectAndReportsTheChange) {
    auto grid = ThreeColumnGrid();
    Study study;
    study.layout = LayoutOf({{"Old", 0, true}});
    const auto original = study.layout;
    int changes = 0;
    QObject::connect(&original->ColumnLayouts(), &Ulzo::StudyLayouts::ColumnLayoutList::Changed, [&] { ++changes; });
    DataGridLayoutManager manager("Layout", nullptr);
    manager.SaveLayout(grid, study);
    EXPECT_EQ(study.layout, original);
    EXPECT_EQ(original->ColumnLayouts().Count(), 3u);
    EXPECT_GT(changes, 0);
}

class DataGridLayoutManagerDefaultFile : public testing::Test {
protected:
    TempProductFolder folder;
    Study study;
};

// Without a file the first call leaves the study at 0 entries. After the second it holds the whole
// grid in collection order, though the file names one column; the hidden RecordMetrics[1] is
// therefore entry 2 while it is displayed at 0.
TEST_F(DataGridLayoutManagerDefaultFile, AbsentFileLeavesTheStudyEmptyAndIsTriedAgain) {
    DataGridLayoutManager manager("GeocentricEphemeridesDataGridLayout", folder);
    auto grid = ThreeColumnGrid();
    manager.ApplyLayout(study, grid);
    EXPECT_EQ(study.layout->ColumnLayouts().Count(), 0u);

    folder.Write("GeocentricEphemeridesDataGridLayout.json",
                 R"({"ColumnLayouts":[{"Identifier":"RecordMetrics[1]","DisplayIndex":0,"IsVisible":false}]})");
    manager.ApplyLayout(study, grid);
    EXPECT_EQ(grid.DisplayOrder(), (std::vector<std::string>{"RecordMetrics[1]", "DateTime", "RecordMetrics[0]"}));
    ASSERT_EQ(study.layout->ColumnLayouts().Count(), 3u);
    EXPECT_FALSE(study.layout->ColumnLayouts()[2]->IsVisible());
}

TEST_F(DataGridLayoutManagerDefaultFile, ASuccessfulReadIsKeptAndAssignedAsACopy) {
    folder.Write("L.json", R"({"ColumnLayouts":[{"Identifier":"DateTime","DisplayIndex":0,"IsVisible":true}]})");
    DataGridLayoutManager manager("L", folder);
    manager.AssignDefaultLayout(study);
    std::filesystem::remove(folder.ProductFolder() / "L.json");
    Study second;
    manager.AssignDefaultLayout(second);
    ASSERT_EQ(second.layout->ColumnLayouts().Count(), 1u);
    // Shared entries would let an edit in one study change the other, or the defaults kept by the
    // manager.
    EXPECT_NE(second.layout->ColumnLayouts()[0], study.layout->ColumnLayouts()[0]);
    EXPECT_NE(second.layout->ColumnLayouts()[0], manager.DefaultLayout().ColumnLayouts()[0]);
}

TEST_F(DataGridLayoutManagerDefaultFile, AnEmptyArrayCountsAsReadAndOnlyMovesDateTimeFirst) {
    folder.Write("L.json", R"({"ColumnLayouts":[]})");
    DataGridLayoutManager manager("L", folder);
    manager.FirstColumnIdentifier = "DateTime";
    FakeLayoutGrid grid({"RecordMetrics[0]", "DateTime"});
    manager.ApplyLayout(study, grid);
    EXPECT_EQ(grid.DisplayOrder(), (std::vector<std::string>{"DateTime", "RecordMetrics[0]"}));
    EXPECT_EQ(study.layout->ColumnLayouts().Count(), 2u);
}

// The study's single entry moves RecordMetrics[1] to 0, and the file's position for DateTime has
// no effect. The list stays at 1 entry, so applying a study's own layout does not add the columns
// it leaves out.
TEST_F(DataGridLayoutManagerDefaultFile, AStudysOwnLayoutWinsAndIsNotReplaced) {
    folder.Write("L.json", R"({"ColumnLayouts":[{"Identifier":"DateTime","DisplayIndex":2,"IsVisible":true}]})");
    DataGridLayoutManager manager("L", folder);
    study.layout = LayoutOf({{"RecordMetrics[1]", 0, true}});
    const auto own = study.layout;
    auto grid = ThreeColumnGrid();
    manager.ApplyLayout(study, grid);
    EXPECT_EQ(study.layout, own);
    EXPECT_EQ(own->ColumnLayouts().Count(), 1u);
    EXPECT_EQ(grid.ColumnDisplayIndex(2), 0);
}
