#pragma once

#include <QFuture>
#include <string>

namespace Ulzo::Presets {

// A yes/no question to the user, for services without a user interface.
class IConfirmationPrompt {
public:
    virtual ~IConfirmationPrompt() = default;
    // True when the user agrees, once the question has closed.
    virtual QFuture<bool> ConfirmAsync(const std::string& title, const std::string& message) = 0;
};

}  // namespace Ulzo::Presets
