/*
 * Moves column order and visibility between a study, its grid and a default layout read from a
 * store. Applying prefers the study's own entries and falls back to the default, which is loaded
 * on first need; capturing builds a fresh layout from the grid. Columns are matched by identifier,
 * so entries for columns the grid lacks have no effect. Studies receive the default as copied
 * entries or as a new capture, so their later changes do not reach it.
 */
#include "study_layouts/DataGridLayoutManager.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "study_layouts/DataGridLayoutSerializerContext.h"

namespace Ulzo::StudyLayouts {

namespace {

std::filesystem::path DefaultLayoutPath(const std::string& layoutName, Ulzo::Services::IAppDataService& appData) {
    auto folder = appData.ProductFolder();
    std::error_code ignored;
    // With an error code passed in, a folder that cannot be created does not throw; the path is
    // returned either way.
    std::filesystem::create_directories(folder, ignored);
    return folder / (layoutName + ".json");
}

}  // namespace

DataGridLayoutManager::DataGridLayoutManager(std::string layoutName, Ulzo::Services::IAppDataService& appDataService,
                                             Core::Logger logger)
    : layoutName_(std::move(layoutName)) {
    store_ = std::make_unique<Ulzo::Services::JsonFileStore<DataGridLayout>>(
        DefaultLayoutPath(layoutName_, appDataService), DataGridLayoutSerializerContext::DataGridLayoutTypeInfo(),
        std::move(logger));
}

DataGridLayoutManager::DataGridLayoutManager(std::string layoutName,
                                             std::unique_ptr<Ulzo::Services::IJsonFileStore<DataGridLayout>> store)
    : layoutName_(std::move(layoutName)), store_(std::move(store)) {}

std::optional<std::size_t> DataGridLayoutManager::FindColumn(const ILayoutGrid& grid, std::string_view identifier) {
    for (std::size_t column = 0; column < grid.ColumnCount(); ++column) {
        const auto id = grid.ColumnIdentifier(column);
        if (id && *id == identifier) return column;
    }
    return std::nullopt;
}

void DataGridLayoutManager::ApplyLayout(IDataGridLayoutHolder& study, ILayoutGrid& grid) {
    const auto own = study.DataGridLayout();
    if (own && own->ColumnLayouts().Count() > 0) {
        ApplyColumnLayouts(grid, *own, FirstColumnIdentifier);
        return;
    }
    if (!LoadDefaultLayout()) return;
    ApplyColumnLayouts(grid, defaultLayout_, FirstColumnIdentifier);
    // The study gets what the grid holds after the default was applied, not the default's entries,
    // so its layout also covers identified columns the default does not name.
    study.SetDataGridLayout(CaptureLayout(grid));
}

void DataGridLayoutManager::AssignDefaultLayout(IDataGridLayoutHolder& study) {
    if (!LoadDefaultLayout()) return;
    study.SetDataGridLayout(defaultLayout_.CopyEntries());
}

void DataGridLayoutManager::SaveLayout(ILayoutGrid& grid, IDataGridLayoutHolder& study) const {
    const auto captured = CaptureLayout(grid);
    auto target = study.DataGridLayout();
    // The study keeps its layout object, so its connection to the entries'
    // change signal sees the change and marks the study dirty.
    if (!target) {
        study.SetDataGridLayout(captured);
        return;
    }
    auto& entries = target->ColumnLayouts();
    // The change signal fires once for the clear and once per entry: a grid with 3 identified
    // columns sends it 4 times.
    entries.Clear();
    for (const auto& entry : captured->ColumnLayouts()) entries.Add(entry);
}

std::shared_ptr<DataGridLayoutManager::DataGridLayout> DataGridLayoutManager::CaptureLayout(
    const ILayoutGrid& grid) const {
    auto layout = std::make_shared<DataGridLayout>();
    for (std::size_t column = 0; column < grid.ColumnCount(); ++column) {
        auto id = grid.ColumnIdentifier(column);
        // A column without an identifier could not be found again when the layout is applied, and
        // several with an empty one could not be told apart.
        if (!id || id->empty()) continue;
        const bool visible = VisibilityReader ? VisibilityReader(grid, column) : grid.IsColumnVisible(column);
        layout->ColumnLayouts().Add(std::make_shared<ColumnLayout>(std::move(id), grid.ColumnDisplayIndex(column), visible));
    }
    return layout;
}

void DataGridLayoutManager::ApplyColumnLayouts(ILayoutGrid& grid, const DataGridLayout& layout,
                                               const std::optional<std::string>& firstColumnIdentifier) {
    struct Match {
        std::size_t Column;
        std::shared_ptr<ColumnLayout> Entry;
    };
    std::vector<Match> matches;
    for (const auto& entry : layout.ColumnLayouts()) {
        if (!entry || !entry->Identifier()) continue;
        if (const auto column = FindColumn(grid, *entry->Identifier())) matches.push_back({*column, entry});
    }
    // Positions are set from lowest to highest, so that on a grid where moving a column shifts the
    // others, later moves leave the filled front alone: A B C with B at 0, C at 1 and A at 2 goes
    // to B A C, then B C A. Entries with equal positions are applied in list order. Two entries
    // naming one column are both applied, and the later one decides its visibility.
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return a.Entry->DisplayIndex() < b.Entry->DisplayIndex();
    });
    for (const auto& match : matches) ApplyColumnLayout(grid, match.Column, *match.Entry);

    // This comes after the entries so that none of them can displace the first column again. An
    // identifier no column has changes nothing.
    if (firstColumnIdentifier) {
        const auto first = FindColumn(grid, *firstColumnIdentifier);
        if (first && grid.ColumnDisplayIndex(*first) != 0) grid.SetColumnDisplayIndex(*first, 0);
    }
}

void DataGridLayoutManager::ApplyColumnLayout(ILayoutGrid& grid, std::size_t column, const ColumnLayout& entry) {
    // A stored position may not fit this grid: with 5 columns, 9 becomes 4 and -1 becomes 0. For a
    // grid without columns the inner max keeps the upper bound at 0, as clamp needs a low bound no
    // greater than the high one.
    const int last = static_cast<int>(grid.ColumnCount()) - 1;
    grid.SetColumnDisplayIndex(column, std::clamp(entry.DisplayIndex(), 0, std::max(last, 0)));
    grid.SetColumnVisible(column, entry.IsVisible());
}

bool DataGridLayoutManager::LoadDefaultLayout() {
    if (defaultRead_) return true;
    defaultRead_ = ReadDefaultLayout();
    return defaultRead_;
}

void DataGridLayoutManager::AdoptDefaultLayout(const DataGridLayout& layout) {
    // The layout passed in must not share its list with the default, because that list is emptied
    // before the entries are copied.
    auto& entries = defaultLayout_.ColumnLayouts();
    entries.Clear();
    for (const auto& entry : layout.ColumnLayouts())
        entries.Add(entry ? std::make_shared<ColumnLayout>(*entry) : nullptr);
    defaultRead_ = true;
}

bool DataGridLayoutManager::ReadDefaultLayout() {
    // Without a product folder there is no default file to read.
    if (!store_) return false;
    auto loaded = store_->LoadRetrying();
    // Returning before the clear leaves the entries of an earlier default in place when a load
    // gives nothing.
    if (!loaded) return false;
    auto& entries = defaultLayout_.ColumnLayouts();
    entries.Clear();
    for (const auto& entry : loaded->ColumnLayouts()) entries.Add(entry);
    return true;
}

}  // namespace Ulzo::StudyLayouts
