/*
 * Turns a yes/no message dialog into a future of bool. The constructor refuses a missing service
 * or owner provider, so ConfirmAsync can use both unchecked.
 */
#include "dialogs/Dialogs/Core/DialogConfirmationPrompt.h"

#include "core/Exceptions.h"

namespace Vantel::Dialogs::Core {

using MessageDialogs::Services::MessageDialogResponse;

DialogConfirmationPrompt::DialogConfirmationPrompt(
    std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService> dialogs,
    OwnerProvider ownerProvider)
    : dialogs_(std::move(dialogs)), ownerProvider_(std::move(ownerProvider)) {
    if (!dialogs_) throw ArgumentException("dialogs");
    if (!ownerProvider_) throw ArgumentException("ownerProvider");
}

QFuture<bool> DialogConfirmationPrompt::ConfirmAsync(const std::string& title, const std::string& message) {
    // Asked anew for each question, so the dialog gets the owner that is current then.
    QWidget* owner = ownerProvider_();
    // Only Yes gives true. If the dialog's future is cancelled, this step is skipped and the
    // returned future is cancelled too, giving neither answer.
    return dialogs_->ShowYesNoDialogAsync(title, message, owner).then([](MessageDialogResponse answer) {
        return answer == MessageDialogResponse::Yes;
    });
}

}  // namespace Vantel::Dialogs::Core
