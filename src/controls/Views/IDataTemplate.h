#pragma once

#include "contracts/DataContext.h"

class QWidget;

namespace Vantel::Controls::Views {

// What a view shows: its view model, held as a window holds its data context.
using ViewModelPtr = Contracts::DataContextPtr;

// Builds the view of a view model. Hosts ask Match first and Build only for
// view models that match; the host sets the new view's data context.
class IDataTemplate {
public:
    virtual ~IDataTemplate() = default;
    virtual bool Match(const ViewModelPtr& data) const = 0;
    // A new, parentless widget, or null when the template has no view for data.
    virtual QWidget* Build(const ViewModelPtr& data) const = 0;
};

}  // namespace Vantel::Controls::Views
