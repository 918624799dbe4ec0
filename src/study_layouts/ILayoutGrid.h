#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Ulzo::StudyLayouts {

// What a layout needs of a grid: its columns in collection order, each with
// the identifier its tag gives, its display position and its visibility.
// Setting one column's display index shifts the others, as a grid does when a
// column is moved.
class ILayoutGrid {
public:
    virtual ~ILayoutGrid() = default;
    virtual std::size_t ColumnCount() const = 0;
    // The column's tag as text; none for a column without tag.
    virtual std::optional<std::string> ColumnIdentifier(std::size_t column) const = 0;
    virtual int ColumnDisplayIndex(std::size_t column) const = 0;
    virtual void SetColumnDisplayIndex(std::size_t column, int displayIndex) = 0;
    virtual bool IsColumnVisible(std::size_t column) const = 0;
    virtual void SetColumnVisible(std::size_t column, bool visible) = 0;
};

}  // namespace Ulzo::StudyLayouts
