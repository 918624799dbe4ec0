/*
 * Works out which record columns a study's grid shows, in what order and under which headers,
 * without a window. It lists the date column and one column for each metric, then applies the
 * layout handed in, or failing that the user's default for the study's kind, to a grid that exists
 * only as data. Last, it hides again the columns whose cells cannot show in the study's reference
 * plane. A column's index stays fixed throughout, one above its metric's index, while its place on
 * display is kept apart.
 */
#include "command_line/GridColumns.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "records/RecordColumnIds.h"
#include "records/Studies.h"
#include "services/AppDataService.h"
#include "services/DeploymentSettings.h"
#include "study_layouts/DataGridLayoutManager.h"
#include "study_layouts/DefaultGridLayoutNames.h"
#include "study_viewmodels/StudySelectionPart.h"

namespace Ulzo::CommandLine {

namespace {

using Ulzo::Records::RecordColumnIds;

// The Id is what a stored layout's identifiers are compared with; the Header is only text for the
// output.
struct Column {
    std::string Id;
    std::string Header;
    bool Visible = true;
};

// The grid's columns as data: moving one shifts those between, as a header
// moves a section.
class HeadlessGrid final : public Ulzo::StudyLayouts::ILayoutGrid {
public:
    explicit HeadlessGrid(std::vector<Column> columns) : columns_(std::move(columns)) {
        // The display order starts out as the order of creation: 0, 1, 2 and so on.
        for (std::size_t column = 0; column < columns_.size(); ++column) order_.push_back(column);
    }

    std::size_t ColumnCount() const override { return columns_.size(); }
    std::optional<std::string> ColumnIdentifier(std::size_t column) const override { return columns_[column].Id; }
    // Searches order_, which holds each column's index exactly once, so the column is found as
    // long as it is below ColumnCount().
    int ColumnDisplayIndex(std::size_t column) const override {
        return static_cast<int>(std::find(order_.begin(), order_.end(), column) - order_.begin());
    }
    // The target place counts after the column has been taken out. With the order 0, 1, 2, 3,
    // moving column 3 to place 1 leaves 0, 1, 2 and then gives 0, 3, 1, 2. displayIndex must lie
    // between 0 and ColumnCount() - 1.
    void SetColumnDisplayIndex(std::size_t column, int displayIndex) override {
        order_.erase(order_.begin() + ColumnDisplayIndex(column));
        order_.insert(order_.begin() + displayIndex, column);
    }
    bool IsColumnVisible(std::size_t column) const override { return columns_[column].Visible; }
    void SetColumnVisible(std::size_t column, bool visible) override { columns_[column].Visible = visible; }

    // Hidden columns are left out but still take up a place: with the order 0, 2, 1 and column 2
    // hidden, the places handed out are 0 and 2.
    std::vector<Ulzo::Records::ExportColumn> Shown() const {
        std::vector<Ulzo::Records::ExportColumn> shown;
        for (std::size_t at = 0; at < order_.size(); ++at) {
            const Column& column = columns_[order_[at]];
            if (column.Visible) shown.push_back({column.Id, column.Header, static_cast<int>(at)});
        }
        return shown;
    }

private:
    // Never reordered, since order_ refers to these by index.
    std::vector<Column> columns_;
    // The columns by display position.
    std::vector<std::size_t> order_;
};

bool IsTicked(const Ulzo::Records::EphemeridesStudy& study, Ulzo::Records::RecordMetricType type) {
    // A column of the instant is there only while the study has it on.
    if (Ulzo::Records::IsInstantColumn(type)) return true;
    // The study keeps its choice as ephemeris metrics, so the column's type is translated before
    // the search.
    const auto metric = StudyViewModels::StudySelectionPart::ToEphemerisMetric(type);
    return std::find(study.Metrics.begin(), study.Metrics.end(), metric) != study.Metrics.end();
}

const char* DefaultLayoutNameOf(EphemerisEngine::CoordinateOrigin origin) {
    namespace Names = Ulzo::StudyLayouts::DefaultGridLayoutNames;
    switch (origin) {
        case EphemerisEngine::CoordinateOrigin::Heliocentric:
            return Names::Heliocentric;
        case EphemerisEngine::CoordinateOrigin::Topocentric:
            return Names::Topocentric;
        case EphemerisEngine::CoordinateOrigin::Geocentric:
            // Leaves the switch for the return below it, which also gives a result for a value
            // outside the enumeration.
            break;
    }
    return Names::Geocentric;
}

// The user's default layout of the study's kind, which the window gives a
// study with no layout of its own; none when there is no file. An unreadable
// one is said on stderr and passed over, as the window reports it and goes on
// with the grid's own columns.
std::shared_ptr<const Ulzo::StudyLayouts::DataGridLayout> KindDefaultLayout(const Ulzo::Records::EphemeridesStudy& study) {
    using Ulzo::Services::ProductIdentity;
    Ulzo::Services::AppDataService appData(ProductIdentity::ProductName,
                                           std::string(ProductIdentity::SharedFolderName));
    const std::string name = DefaultLayoutNameOf(study.CoordinateOrigin());
    try {
        Ulzo::StudyLayouts::DataGridLayoutManager manager(name, appData);
        // Null tells GridColumns to go on with the columns as it built them.
        if (!manager.LoadDefaultLayout()) return nullptr;
        // The manager ends with this function, so the entries are handed out as a copy that the
        // caller owns.
        return manager.DefaultLayout().CopyEntries();
    } catch (const std::exception&) {
        // Goes to stderr so that records written to the standard output stay free of it.
        std::fprintf(stderr,
                     "ulzo: the default column layout \"%s.json\" could not be read; the grid's own columns are "
                     "written\n",
                     name.c_str());
        return nullptr;
    }
}

}  // namespace

std::vector<Ulzo::Records::ExportColumn> GridColumns(Ulzo::Records::EphemeridesStudy& study,
                                                     const Ulzo::StudyLayouts::DataGridLayout* stored) {
    const auto spec = study.BuildRecordMetricSpec();
    const bool ecliptic = study.ReferencePlane == EphemerisEngine::ReferencePlane::Ecliptic;
    // Sign coordinates have cells only in the ecliptic plane; in any other plane their column must
    // stay hidden, whatever the study or the layout says.
    const auto isAvailable = [&](const Ulzo::Records::RecordMetric& entry) {
        return ecliptic || entry.Type != Ulzo::Records::RecordMetricType::SignCoordinate;
    };
    // The date column takes index 0, which puts spec[i] at column i + 1; the loop at the end
    // counts on this.
    std::vector<Column> columns{{std::string(RecordColumnIds::DateTime), "Date Time", true}};
    // Columns that are not ticked are added as well, only hidden, because a layout may still show
    // them.
    for (std::size_t i = 0; i < spec.size(); ++i)
        columns.push_back({RecordColumnIds::Compose(static_cast<int>(i)), spec[i].Header,
                           isAvailable(spec[i]) && IsTicked(study, spec[i].Type)});
    HeadlessGrid grid(std::move(columns));
    // Declared outside the condition because `stored` may point into it until the end of the
    // function.
    std::shared_ptr<const Ulzo::StudyLayouts::DataGridLayout> kindDefault;
    // A layout without entries counts as none, so the default of the kind steps in for it too.
    if (!stored || stored->ColumnLayouts().Empty()) {
        kindDefault = KindDefaultLayout(study);
        stored = kindDefault.get();
    }
    if (!stored || stored->ColumnLayouts().Empty()) return grid.Shown();

    Ulzo::StudyLayouts::DataGridLayoutManager::ApplyColumnLayouts(grid, *stored,
                                                                  std::string(RecordColumnIds::DateTime));
    // A stored column shows as stored, where its metric's cells can show at all.
    std::set<std::string> storedIds;
    // Entries that are null or have no identifier name no column and are passed over.
    for (const auto& entry : stored->ColumnLayouts())
        if (entry && entry->Identifier()) storedIds.insert(*entry->Identifier());
    // Starts at 1 because the date column has no metric behind it. Only stored columns need the
    // check: the others were already hidden above if their cells cannot show.
    for (std::size_t column = 1; column < grid.ColumnCount(); ++column) {
        const auto& entry = spec[column - 1];
        if (storedIds.contains(*grid.ColumnIdentifier(column)) && !isAvailable(entry))
            grid.SetColumnVisible(column, false);
    }
    return grid.Shown();
}

}  // namespace Ulzo::CommandLine
