#pragma once

#include "library/INamedItem.h"

namespace Vantel::Controls::Contracts::Interfaces {

// A row of a check list. The selection commands and the list controls know
// rows only by this interface.
class ISelectableItem : public Library::Interfaces::INamedItem {
public:
    virtual bool IsSelected() const = 0;
    virtual void SetIsSelected(bool value) = 0;
};

}  // namespace Vantel::Controls::Contracts::Interfaces
