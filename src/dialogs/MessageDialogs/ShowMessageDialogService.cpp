/*
 * Shows message dialogs without blocking and returns futures that finish when the dialog does.
 * Every dialog with an owner goes through Open, which creates, places and opens it. An error
 * without an owner is the exception and gets a window of its own, while the other kinds refuse a
 * null owner.
 */
#include "dialogs/MessageDialogs/ShowMessageDialogService.h"

#include "core/Exceptions.h"
#include "dialogs/MessageDialogs/MessageDialog.h"
#include "services_qt/DialogAnswer.h"

namespace Vantel::MessageDialogs::Services {

namespace {
QString ToQString(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

ShowMessageDialogService::ShowMessageDialogService(PlacementPolicy placementPolicy)
    : placementPolicy_(std::move(placementPolicy)) {}

QFuture<void> ShowMessageDialogService::ShowErrorDialogAsync(const std::string& title, const std::string& message,
                                                             QWidget* owner) {
    // The conversion to a void future drops the response, so the caller learns just that the
    // dialog has finished.
    if (owner) return QFuture<void>(Open(title, message, MessageDialogType::Error, owner));
    // A free-standing window: there may be no window yet (start-up) or any more.
    auto* dialog = new MessageDialog(ToQString(title), ToQString(message), MessageDialogType::Error);
    // Taken before the dialog is shown, so that no closing can be missed. The placement policy is
    // not used here, as it works from an owner.
    QFuture<void> closed = AppServices::Core::ClosingOf(dialog);
    dialog->show();
    return closed;
}

QFuture<void> ShowMessageDialogService::ShowInfoDialogAsync(const std::string& title, const std::string& message,
                                                            QWidget* owner) {
    // A null owner is not replaced by a free-standing window as it is for errors; Open throws.
    return QFuture<void>(Open(title, message, MessageDialogType::Ok, owner));
}

QFuture<MessageDialogResponse> ShowMessageDialogService::ShowYesNoDialogAsync(const std::string& title,
                                                                              const std::string& message,
                                                                              QWidget* owner) {
    return Open(title, message, MessageDialogType::YesNo, owner);
}

QFuture<MessageDialogResponse> ShowMessageDialogService::ShowYesNoCancelDialogAsync(const std::string& title,
                                                                                    const std::string& message,
                                                                                    QWidget* owner) {
    return Open(title, message, MessageDialogType::YesNoCancel, owner);
}

QFuture<MessageDialogResponse> ShowMessageDialogService::Open(const std::string& title, const std::string& message,
                                                              MessageDialogType type, QWidget* owner) {
    // Thrown straight from the call and not delivered through the future, so callers have to be
    // ready for it before they have a future to wait on.
    if (!owner) throw ArgumentException("owner");
    // A child of the owner, so it goes with the owner; the answer is then
    // cancelled instead of given.
    auto* dialog = new MessageDialog(ToQString(title), ToQString(message), type, owner);
    // The policy is optional. It is asked for each dialog with that dialog's owner, and before
    // opening so that the position applies from the start.
    if (placementPolicy_) dialog->SetStartupLocation(placementPolicy_(owner));
    QFuture<MessageDialogResponse> answer =
        AppServices::Core::AnswerOf<MessageDialogResponse>(dialog, [dialog](int) { return dialog->Response(); });
    // Opened after the future is set up, so that an answer cannot arrive before something is
    // listening for it.
    dialog->open();
    return answer;
}

}  // namespace Vantel::MessageDialogs::Services
