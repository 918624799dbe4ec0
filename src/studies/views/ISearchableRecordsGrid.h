#pragma once

#include <optional>

#include <QDate>

#include "library/ICommand.h"

namespace Vantel::Controls::Contracts::Interfaces {

// A records grid that finds the record nearest to a searched date; the
// execution bar's date picker and Find button work through it.
class ISearchableRecordsGrid {
public:
    virtual ~ISearchableRecordsGrid() = default;
    virtual std::optional<QDate> SearchDateTime() const = 0;
    virtual void SetSearchDateTime(std::optional<QDate> value) = 0;
    virtual Library::Commands::ICommand* FindNearestEventCmd() const = 0;
};

}  // namespace Vantel::Controls::Contracts::Interfaces
