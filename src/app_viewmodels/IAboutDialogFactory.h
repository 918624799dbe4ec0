#pragma once

#include <memory>

class QDialog;

namespace Ulzo::AppViewModels {

// Builds the About window; the caller shows it.
class IAboutDialogFactory {
public:
    virtual ~IAboutDialogFactory() = default;
    virtual std::unique_ptr<QDialog> Create() = 0;
};

}  // namespace Ulzo::AppViewModels
