/*
 * Adapts a function taking a typed view model to the untyped template interface, with one runtime
 * cast deciding both Match and Build.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "controls/Views/IDataTemplate.h"
#include "core/Exceptions.h"

namespace Vantel::Controls::Views {

// The template of one view-model type, built by a function of the typed view model.
template <class ViewModel>
class FuncDataTemplate final : public IDataTemplate {
public:
    using Factory = std::function<QWidget*(const std::shared_ptr<ViewModel>&)>;

    explicit FuncDataTemplate(Factory factory) : factory_(std::move(factory)) {
        // Rejecting an empty function here keeps the failure out of Build.
        if (!factory_) throw ArgumentException("factory");
    }

    bool Match(const ViewModelPtr& data) const override { return Typed(data) != nullptr; }

    QWidget* Build(const ViewModelPtr& data) const override {
        auto typed = Typed(data);
        return typed ? factory_(typed) : nullptr;
    }

private:
    // Types derived from ViewModel pass the cast too; null or unrelated data gives null.
    static std::shared_ptr<ViewModel> Typed(const ViewModelPtr& data) { return std::dynamic_pointer_cast<ViewModel>(data); }

    Factory factory_;
};

}  // namespace Vantel::Controls::Views
