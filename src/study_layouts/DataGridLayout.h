#pragma once

#include <memory>

#include "study_layouts/ColumnLayoutList.h"

namespace Ulzo::StudyLayouts {

// A study's column arrangement. An empty list means "no arrangement":
// consumers test the entry count, never the object. Copies share the
// list, as the study and the grid work on the same entries.
class DataGridLayout {
public:
    DataGridLayout() : columnLayouts_(std::make_shared<ColumnLayoutList>()) {}

    ColumnLayoutList& ColumnLayouts() const { return *columnLayouts_; }
    const std::shared_ptr<ColumnLayoutList>& ColumnLayoutsPtr() const { return columnLayouts_; }
    // A layout of its own whose entries equal these: the two then change apart.
    std::shared_ptr<DataGridLayout> CopyEntries() const {
        auto copy = std::make_shared<DataGridLayout>();
        for (const auto& entry : *columnLayouts_)
            copy->ColumnLayouts().Add(entry ? std::make_shared<ColumnLayout>(*entry) : nullptr);
        return copy;
    }
    // No collection installs an empty one, so the layout is never without one.
    void SetColumnLayouts(std::shared_ptr<ColumnLayoutList> value) {
        columnLayouts_ = value ? std::move(value) : std::make_shared<ColumnLayoutList>();
    }

private:
    std::shared_ptr<ColumnLayoutList> columnLayouts_;
};

}  // namespace Ulzo::StudyLayouts
