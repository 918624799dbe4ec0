#pragma once

#include <map>
#include <memory>
#include <string>

#include "controls/Views/IDataTemplate.h"

namespace Vantel::Controls::Views {

// Finds the view of a view model by name, so a new view model needs a template
// under the right key and no table of types: the view model's type name, less
// TypeNameSuffix, followed by "DataTemplate".
class ConventionDataTemplateSelector : public IDataTemplate {
public:
    static constexpr const char* KeySuffix = "DataTemplate";

    ConventionDataTemplateSelector() = default;

    const std::string& TypeNameSuffix() const { return typeNameSuffix_; }
    // For the layout that creates the selector to fill.
    std::map<std::string, std::shared_ptr<IDataTemplate>>& Templates() { return templates_; }
    const std::map<std::string, std::shared_ptr<IDataTemplate>>& Templates() const { return templates_; }

    // Any view model matches; derived selectors narrow this.
    bool Match(const ViewModelPtr& data) const override;
    // Null data gives null. A key without a template is a layout mistake and
    // throws std::out_of_range naming the key and where to add it.
    QWidget* Build(const ViewModelPtr& data) const override;

    // The key that data's type maps to.
    std::string KeyFor(const ViewModelPtr& data) const;

protected:
    explicit ConventionDataTemplateSelector(std::string typeNameSuffix) : typeNameSuffix_(std::move(typeNameSuffix)) {}

private:
    std::string StripTrailingSuffix(const std::string& name) const;

    std::string typeNameSuffix_ = "ViewModel";
    std::map<std::string, std::shared_ptr<IDataTemplate>> templates_;
};

}  // namespace Vantel::Controls::Views
