/*
 * Turns a view model's runtime type name into a key, looks the key up in the template map and lets
 * the template found there build the widget.
 */
#include "controls/Views/ConventionDataTemplateSelector.h"

#include <stdexcept>

#include "controls/Views/ShortTypeName.h"

namespace Vantel::Controls::Views {

namespace {
// Where the application declares its views, for the message of a missing template.
constexpr const char* ViewMarkupLanguage = "Qt Widgets";

// typeid of this reference gives the object's dynamic type, not QObject. The pointer must not be
// null, so KeyFor needs non-null data too.
const QObject& Object(const ViewModelPtr& data) { return *data; }
}  // namespace

bool ConventionDataTemplateSelector::Match(const ViewModelPtr& data) const { return data != nullptr; }

std::string ConventionDataTemplateSelector::StripTrailingSuffix(const std::string& name) const {
    // With the suffix "ViewModel", "OrderViewModel" becomes "Order" and its key
    // "OrderDataTemplate"; a name without the suffix is kept whole.
    if (!typeNameSuffix_.empty() && name.ends_with(typeNameSuffix_)) {
        return name.substr(0, name.size() - typeNameSuffix_.size());
    }
    return name;
}

std::string ConventionDataTemplateSelector::KeyFor(const ViewModelPtr& data) const {
    return StripTrailingSuffix(ShortTypeName(typeid(Object(data)))) + KeySuffix;
}

QWidget* ConventionDataTemplateSelector::Build(const ViewModelPtr& data) const {
    if (!data) return nullptr;
    const std::string key = KeyFor(data);
    const auto found = templates_.find(key);
    // An entry holding a null template counts as missing.
    if (found == templates_.end() || !found->second) {
        throw std::out_of_range("No data template named '" + key + "' is registered for view model type '" +
                                ShortTypeName(typeid(Object(data))) + "'. Add a DataTemplate with that key to the " +
                                ShortTypeName(typeid(*this)) + " in the " + ViewMarkupLanguage + " resources.");
    }
    return found->second->Build(data);
}

}  // namespace Vantel::Controls::Views
