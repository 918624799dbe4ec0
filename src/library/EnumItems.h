/*
 * Turns an enumeration's listed values into named items, sorted by underlying number so the order
 * of the listing does not matter.
 */
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "library/EnumItem.h"

namespace Ulzo::Library {

class EnumItems {
public:
    // One item per declared member, in ascending order of value.
    template <ListedEnum T>
    static std::vector<EnumItem<T>> GetItems() {
        std::vector<T> values(std::begin(EnumValues<T>::Values), std::end(EnumValues<T>::Values));
        // Values listed as 4, 1, 2 come out as 1, 2, 4; one listed twice yields two items.
        std::sort(values.begin(), values.end(), [](T a, T b) {
            return static_cast<std::underlying_type_t<T>>(a) < static_cast<std::underlying_type_t<T>>(b);
        });
        std::vector<EnumItem<T>> items;
        items.reserve(values.size());
        for (const T value : values) items.emplace_back(value);
        return items;
    }
};

}  // namespace Ulzo::Library
