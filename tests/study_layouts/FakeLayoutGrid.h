/*
 * Plays the part of a grid on plain vectors, so layout code can be tested without a widget.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "study_layouts/ILayoutGrid.h"

// Columns in collection order; `order` holds the collection indexes in
// display order, so moving one column shifts the others as a grid does.
class FakeLayoutGrid : public Ulzo::StudyLayouts::ILayoutGrid {
public:
    // The parameter hides the member and has been moved from, so the body must reach the filled
    // vector through this->ids.
    explicit FakeLayoutGrid(std::vector<std::optional<std::string>> ids) : ids(std::move(ids)) {
        for (std::size_t i = 0; i < this->ids.size(); ++i) order.push_back(i);
        visible.assign(this->ids.size(), true);
    }
    std::size_t ColumnCount() const override { return ids.size(); }
    std::optional<std::string> ColumnIdentifier(std::size_t column) const override { return ids[column]; }
    int ColumnDisplayIndex(std::size_t column) const override {
        return static_cast<int>(std::find(order.begin(), order.end(), column) - order.begin());
    }
    void SetColumnDisplayIndex(std::size_t column, int displayIndex) override {
        // The target counts positions after the removal: moving column 0 to 2 turns 0, 1, 2 into
        // 1, 2 and then 1, 2, 0. The caller must pass a target from 0 to the column count less
        // one.
        order.erase(order.begin() + ColumnDisplayIndex(column));
        order.insert(order.begin() + displayIndex, column);
    }
    bool IsColumnVisible(std::size_t column) const override { return visible[column]; }
    void SetColumnVisible(std::size_t column, bool value) override { visible[column] = value; }

    // Identifiers in display order.
    std::vector<std::string> DisplayOrder() const {
        std::vector<std::string> result;
        for (auto column : order) result.push_back(ids[column].value_or("?"));
        return result;
    }

    std::vector<std::optional<std::string>> ids;
    std::vector<std::size_t> order;
    std::vector<bool> visible;
};
