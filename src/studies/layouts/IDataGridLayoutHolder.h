#pragma once

#include <memory>

#include "studies/layouts/DataGridLayout.h"

namespace Vantel::Controls::SwissEph::Services {

// The study whose column arrangement a layout manager reads and replaces.
// The study keeps a layout object at all times.
class IDataGridLayoutHolder {
public:
    virtual ~IDataGridLayoutHolder() = default;
    virtual std::shared_ptr<PresentationServices::Services::DataGridLayout> DataGridLayout() const = 0;
    virtual void SetDataGridLayout(std::shared_ptr<PresentationServices::Services::DataGridLayout> value) = 0;
};

}  // namespace Vantel::Controls::SwissEph::Services
