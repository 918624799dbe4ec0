#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ulzo::Library {

// The declared members of an enumeration. C++ cannot list them by itself, so
// each enumeration shown as items specialises this with
//   static constexpr std::array Values{...};
template <class T>
struct EnumValues;

template <class T>
concept ListedEnum = std::is_enum_v<T> && requires { EnumValues<T>::Values; };

// An enumeration whose members have description texts: a `Description(value)`
// function beside the enumeration, found by argument-dependent lookup.
template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires(T value) {
    { Description(value) } -> std::convertible_to<std::string_view>;
};

template <ListedEnum T>
bool IsDeclaredMember(T value) {
    const auto& values = EnumValues<T>::Values;
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// The display text of an enumeration value: its description when it has a
// non-empty one, otherwise its number. A value that is no declared member
// always shows as its number ("42").
template <class T>
    requires std::is_enum_v<T>
std::string GetDescription(T value) {
    const auto number = std::to_string(static_cast<std::underlying_type_t<T>>(value));
    if constexpr (ListedEnum<T>) {
        if (!IsDeclaredMember(value)) return number;
    }
    if constexpr (DescribedEnum<T>) {
        const std::string_view text = Description(value);
        if (!text.empty()) return std::string(text);
    }
    return number;
}

}  // namespace Ulzo::Library
