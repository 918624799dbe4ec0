#pragma once

#include <memory>

#include "dialogs/OwnerProvider.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "presets/IConfirmationPrompt.h"

namespace Ulzo::Dialogs {

// The preset manager's yes/no questions as yes/no message dialogs; closing the
// dialog without a button means no.
class DialogConfirmationPrompt final : public Ulzo::Presets::IConfirmationPrompt {
public:
    DialogConfirmationPrompt(std::shared_ptr<FailureReporting::IShowMessageDialogService> dialogs,
                             OwnerProvider ownerProvider);

    QFuture<bool> ConfirmAsync(const std::string& title, const std::string& message) override;

private:
    std::shared_ptr<FailureReporting::IShowMessageDialogService> dialogs_;
    OwnerProvider ownerProvider_;
};

}  // namespace Ulzo::Dialogs
