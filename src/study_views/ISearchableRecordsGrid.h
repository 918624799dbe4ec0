#pragma once

#include <optional>

#include <QDate>

#include "objectmodel/Command.h"

namespace Ulzo::StudyViews {

// A records grid that finds the record nearest to a searched date; the
// execution bar's date picker and Find button work through it.
class ISearchableRecordsGrid {
public:
    virtual ~ISearchableRecordsGrid() = default;
    virtual std::optional<QDate> SearchDateTime() const = 0;
    virtual void SetSearchDateTime(std::optional<QDate> value) = 0;
    virtual ObjectModel::Command* FindNearestEventCmd() const = 0;
};

}  // namespace Ulzo::StudyViews
