/*
 * Answers string keys with the theme-independent resources: numbers, a margin and a shared
 * converter. The typed getters pass their key to Find, which returns a variant, and As then
 * unwraps it or throws when it holds another type. An unknown key therefore fails in Find, before
 * the type is looked at. The key list is derived from the same table that Find searches for
 * numbers.
 */
#include "resources/ApplicationResourceValues.h"

#include <algorithm>
#include <array>

#include "resources/ResourceErrors.h"

namespace Ulzo::Resources {

namespace {

using namespace Ulzo::Resources::ColumnWidths;

struct NumberEntry {
    std::string_view Key;
    double Value;
};

constexpr std::string_view LessThanConverterKey = "LessThanConverter";
constexpr std::string_view MenuIconPresenterMarginKey = "MenuIconPresenterMargin";

// The order here is also the order in which Keys lists the numbers. Find takes the first match, so
// a repeated key would hide the later entry.
constexpr NumberEntry Numbers[] = {
    {"EventFilterControlHeight", EventFilterControlHeight},
    {"DateTimeColumnMinWidth", DateTimeColumnMinWidth},
    {"DateTimeColumnMaxWidth", DateTimeColumnMaxWidth},
    {"BodyNameColumnMinWidth", BodyNameColumnMinWidth},
    {"BodyNameColumnMaxWidth", BodyNameColumnMaxWidth},
    {"BodyMetricColumnMinWidth", BodyMetricColumnMinWidth},
    {"BodyMetricColumnMaxWidth", BodyMetricColumnMaxWidth},
    {"BodySignColumnMinWidth", BodySignColumnMinWidth},
    {"BodySignColumnMaxWidth", BodySignColumnMaxWidth},
    {"BodySignNoDirectionColumnMinWidth", BodySignNoDirectionColumnMinWidth},
    {"BodySignNoDirectionColumnMaxWidth", BodySignNoDirectionColumnMaxWidth},
    {"HouseNumberColumnMinWidth", HouseNumberColumnMinWidth},
    {"HouseNumberColumnMaxWidth", HouseNumberColumnMaxWidth},
    {"RetrogradePeriodColumnMinWidth", RetrogradePeriodColumnMinWidth},
    {"RetrogradePeriodColumnMaxWidth", RetrogradePeriodColumnMaxWidth},
    {"EventTypeColumnMinWidth", EventTypeColumnMinWidth},
    {"EclipseTypeColumnMinWidth", EclipseTypeColumnMinWidth},
    {"SarosNbrColumnMinWidth", SarosNbrColumnMinWidth},
    {"SarosNbrColumnMaxWidth", SarosNbrColumnMaxWidth},
    {"PhaseColumnMinWidth", PhaseColumnMinWidth},
    {"PhaseColumnMaxWidth", PhaseColumnMaxWidth},
};

// Put together at compile time: the two keys handled by name take slots 0 and 1, and the 21
// numbers follow, so EventFilterControlHeight is at 2 and PhaseColumnMaxWidth at 22. A further key
// handled by name in Find needs the offset 2 raised in both places.
constexpr auto AllKeys = [] {
    std::array<std::string_view, 2 + std::size(Numbers)> keys{LessThanConverterKey, MenuIconPresenterMarginKey};
    for (std::size_t i = 0; i < std::size(Numbers); ++i) keys[2 + i] = Numbers[i].Key;
    return keys;
}();

// Built on first lookup; every later lookup shares it.
ValueConverter SharedLessThanConverter() {
    static const ValueConverter converter = std::make_shared<const Ulzo::Controls::LessThanConverter>();
    return converter;
}

template <typename T>
T As(std::string_view key, const PlainResource& value, std::string_view typeName) {
    // The held type must match exactly, as nothing is converted: asking Number for
    // MenuIconPresenterMargin throws. The result is a copy, so it outlives the temporary variant
    // Find returned.
    if (const auto* typed = std::get_if<T>(&value)) return *typed;
    throw InvalidCastException(key, typeName);
}

}  // namespace

std::span<const std::string_view> ApplicationResourceValues::Keys() { return AllKeys; }

PlainResource ApplicationResourceValues::Find(std::string_view key) {
    if (key == LessThanConverterKey) return SharedLessThanConverter();
    if (key == MenuIconPresenterMarginKey) return MenuIconPresenterMargin;
    const auto number = std::ranges::find(Numbers, key, &NumberEntry::Key);
    if (number == std::end(Numbers)) throw KeyNotFoundException(key);
    return number->Value;
}

double ApplicationResourceValues::Number(std::string_view key) { return As<double>(key, Find(key), "Double"); }

QMarginsF ApplicationResourceValues::Thickness(std::string_view key) {
    return As<QMarginsF>(key, Find(key), "Thickness");
}

ValueConverter ApplicationResourceValues::Converter(std::string_view key) {
    return As<ValueConverter>(key, Find(key), "IValueConverter");
}

std::span<const ApplicationMenuItem> ApplicationMenu() {
    // Static, so the returned span still points at live items after the call.
    static const ApplicationMenuItem items[] = {{QStringLiteral("About Ulzo")}};
    return items;
}

}  // namespace Ulzo::Resources
