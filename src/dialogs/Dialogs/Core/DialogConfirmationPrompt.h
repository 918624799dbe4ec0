#pragma once

#include <memory>

#include "presets/IConfirmationPrompt.h"
#include "dialogs/Dialogs/Core/OwnerProvider.h"
#include "failure_reporting/IShowMessageDialogService.h"

namespace Vantel::Dialogs::Core {

// The preset manager's yes/no questions as yes/no message dialogs; closing the
// dialog without a button means no.
class DialogConfirmationPrompt final : public AppServices::Core::Interfaces::IConfirmationPrompt {
public:
    DialogConfirmationPrompt(std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService> dialogs,
                             OwnerProvider ownerProvider);

    QFuture<bool> ConfirmAsync(const std::string& title, const std::string& message) override;

private:
    std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService> dialogs_;
    OwnerProvider ownerProvider_;
};

}  // namespace Vantel::Dialogs::Core
