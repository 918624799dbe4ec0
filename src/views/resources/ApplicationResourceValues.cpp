/*
 * Typed look-ups of plain resources all go through Find, which knows no key, as the empty Keys
 * span says, and answers with KeyNotFoundException. The application menu is a fixed list of one
 * item.
 */
#include "Vantel/Ulzo/Resources/ApplicationResourceValues.h"

#include "Vantel/Ulzo/Resources/ResourceErrors.h"

namespace Ulzo::Resources {

std::span<const std::string_view> ApplicationResourceValues::Keys() { return {}; }

PlainResource ApplicationResourceValues::Find(std::string_view key) { throw KeyNotFoundException(key); }

double ApplicationResourceValues::Number(std::string_view key) { return std::get<double>(Find(key)); }
QMarginsF ApplicationResourceValues::Thickness(std::string_view key) { return std::get<QMarginsF>(Find(key)); }
ValueConverter ApplicationResourceValues::Converter(std::string_view key) {
    return std::get<ValueConverter>(Find(key));
}

std::span<const ApplicationMenuItem> ApplicationMenu() {
    // Static because the returned span only points at the items.
    static const ApplicationMenuItem items[] = {{QStringLiteral("About Ulzo")}};
    return items;
}

}  // namespace Ulzo::Resources
