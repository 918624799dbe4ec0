#pragma once

#include <memory>

#include "study_layouts/DataGridLayout.h"

namespace Ulzo::StudyLayouts {

// The study whose column arrangement a layout manager reads and replaces.
// The study keeps a layout object at all times.
class IDataGridLayoutHolder {
public:
    virtual ~IDataGridLayoutHolder() = default;
    virtual std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> DataGridLayout() const = 0;
    virtual void SetDataGridLayout(std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> value) = 0;
};

}  // namespace Ulzo::StudyLayouts
