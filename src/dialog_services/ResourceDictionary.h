#pragma once

#include <QColor>
#include <QString>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "dialog_services/StreamGeometry.h"

namespace Ulzo::DialogServices {

enum class ThemeVariant { Light, Dark };

// One resource: a shape, a colour, or another value (a text).
using ResourceValue = std::variant<std::shared_ptr<const StreamGeometry>, QColor, QString>;

// Resources by key, with entries of their own per theme variant and merged
// dictionaries. A lookup for a variant takes, in order: this dictionary's
// entry for the variant, its plain entry, then the merged dictionaries, the
// last merged first.
class ResourceDictionary {
public:
    // A dictionary of these shapes alone, by key.
    static std::shared_ptr<const ResourceDictionary> OfGeometries(
        std::initializer_list<std::pair<std::string, std::string>> geometries);

    void Add(std::string key, ResourceValue value);
    void AddThemed(ThemeVariant variant, std::string key, ResourceValue value);
    void AddGeometry(std::string key, std::string pathData);
    void Merge(std::shared_ptr<const ResourceDictionary> dictionary);

    const ResourceValue* Find(std::string_view key, ThemeVariant variant) const;

private:
    using Entries = std::map<std::string, ResourceValue, std::less<>>;
    Entries entries_;
    std::map<ThemeVariant, Entries> themed_;
    std::vector<std::shared_ptr<const ResourceDictionary>> merged_;
};

// The shape of a geometry resource; null when the value is something else.
const StreamGeometry* AsGeometry(const ResourceValue* value);
// The colour of a colour resource; none when the value is something else.
std::optional<QColor> AsColor(const ResourceValue* value);

}  // namespace Ulzo::DialogServices
