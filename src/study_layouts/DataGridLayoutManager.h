#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Logging.h"
#include "services/AppDataService.h"
#include "services/JsonFileStore.h"
#include "study_layouts/IDataGridLayoutHolder.h"
#include "study_layouts/ILayoutGrid.h"

namespace Ulzo::StudyLayouts {

// Applies a study's column arrangement to its grid, captures the grid back
// into the study, and supplies the per-kind default arrangement read from
// "<layout name>.json" in the product folder. The default file is only ever
// read. All calls come on the UI thread. The study views read the file on a
// worker and hand the manager what it held; a manager over a store of its
// own reads it in place.
class DataGridLayoutManager {
public:
    using DataGridLayout = Ulzo::StudyLayouts::DataGridLayout;
    using VisibilityReaderFn = std::function<bool(const ILayoutGrid& grid, std::size_t column)>;

    DataGridLayoutManager(std::string layoutName, Ulzo::Services::IAppDataService& appDataService,
                          Core::Logger logger = {});
    // For tests and owners that choose the store themselves.
    DataGridLayoutManager(std::string layoutName,
                          std::unique_ptr<Ulzo::Services::IJsonFileStore<DataGridLayout>> store);

    const std::string& LayoutName() const { return layoutName_; }

    // Read in place of a column's own visibility when capturing.
    VisibilityReaderFn VisibilityReader;
    // The column forced to the front whenever a layout is applied.
    std::optional<std::string> FirstColumnIdentifier;

    void ApplyLayout(IDataGridLayoutHolder& study, ILayoutGrid& grid);
    void AssignDefaultLayout(IDataGridLayoutHolder& study);
    void SaveLayout(ILayoutGrid& grid, IDataGridLayoutHolder& study) const;
    std::shared_ptr<DataGridLayout> CaptureLayout(const ILayoutGrid& grid) const;

    static void ApplyColumnLayouts(ILayoutGrid& grid, const DataGridLayout& layout,
                                   const std::optional<std::string>& firstColumnIdentifier);
    static void ApplyColumnLayout(ILayoutGrid& grid, std::size_t column, const ColumnLayout& entry);

    // A read that produced a layout is kept for the manager's life; an absent,
    // unusable or failed read is tried again at the next request.
    bool LoadDefaultLayout();
    bool ReadDefaultLayout();
    // Takes a copy of a default read elsewhere (off the UI thread), as a
    // read of its own that produced it; a manager without a store learns
    // its default this way.
    void AdoptDefaultLayout(const DataGridLayout& layout);

    const DataGridLayout& DefaultLayout() const { return defaultLayout_; }

    // The first column, in collection order, whose identifier is `identifier`.
    static std::optional<std::size_t> FindColumn(const ILayoutGrid& grid, std::string_view identifier);

private:
    std::string layoutName_;
    std::unique_ptr<Ulzo::Services::IJsonFileStore<DataGridLayout>> store_;
    DataGridLayout defaultLayout_;
    bool defaultRead_ = false;
};

}  // namespace Ulzo::StudyLayouts
