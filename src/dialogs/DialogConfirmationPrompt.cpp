/*
 * Asks a yes/no question through the message dialog service and turns the answer into a bool.
 */
#include "dialogs/DialogConfirmationPrompt.h"

#include "core/Exceptions.h"

namespace Ulzo::Dialogs {

using FailureReporting::MessageDialogResponse;

DialogConfirmationPrompt::DialogConfirmationPrompt(std::shared_ptr<FailureReporting::IShowMessageDialogService> dialogs,
                                                   OwnerProvider ownerProvider)
    : dialogs_(std::move(dialogs)), ownerProvider_(std::move(ownerProvider)) {
    if (!dialogs_) throw Core::ArgumentException("dialogs");
    if (!ownerProvider_) throw Core::ArgumentException("ownerProvider");
}

QFuture<bool> DialogConfirmationPrompt::ConfirmAsync(const std::string& title, const std::string& message) {
    // The owner is looked up for each question, so the dialog gets the window that is current at
    // that moment.
    QWidget* owner = ownerProvider_();
    // The continuation captures nothing of this object, so the answer may arrive after the prompt
    // is gone.
    return dialogs_->ShowYesNoDialogAsync(title, message, owner).then([](MessageDialogResponse answer) {
        return answer == MessageDialogResponse::Yes;
    });
}

}  // namespace Ulzo::Dialogs
