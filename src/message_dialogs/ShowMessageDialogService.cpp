/*
 * Turns each request for a message into a MessageDialog and returns at once with a future for its
 * outcome, so the result arrives through the event loop that is already running. The public
 * methods differ in the dialog type they pass and in whether they keep the answer. They share
 * Open, except for an error without an owner, which gets a parentless window.
 */
#include "message_dialogs/ShowMessageDialogService.h"

#include "core/Exceptions.h"
#include "message_dialogs/MessageDialog.h"
#include "services_qt/DialogAnswer.h"

namespace Ulzo::MessageDialogs {

namespace {
QString ToQString(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

ShowMessageDialogService::ShowMessageDialogService(PlacementPolicy placementPolicy)
    : placementPolicy_(std::move(placementPolicy)) {}

QFuture<void> ShowMessageDialogService::ShowErrorDialogAsync(const std::string& title, const std::string& message,
                                                             QWidget* owner) {
    // Converting to a void future drops the answer: the caller learns that the dialog is done, not
    // how it was closed.
    if (owner) return QFuture<void>(Open(title, message, FailureReporting::MessageDialogType::Error, owner));
    // A free-standing window: there may be no window yet (start-up) or any more.
    auto* dialog = new MessageDialog(ToQString(title), ToQString(message), FailureReporting::MessageDialogType::Error);
    // Taken before the dialog is shown, so it cannot close before there is a future to tell of it.
    QFuture<void> closed = ServicesQt::ClosingOf(dialog);
    dialog->show();
    return closed;
}

QFuture<void> ShowMessageDialogService::ShowInfoDialogAsync(const std::string& title, const std::string& message,
                                                            QWidget* owner) {
    // Unlike an error, this needs an owner: with null, Open throws here and no future is returned.
    return QFuture<void>(Open(title, message, FailureReporting::MessageDialogType::Ok, owner));
}

QFuture<FailureReporting::MessageDialogResponse> ShowMessageDialogService::ShowYesNoDialogAsync(
    const std::string& title, const std::string& message, QWidget* owner) {
    return Open(title, message, FailureReporting::MessageDialogType::YesNo, owner);
}

QFuture<FailureReporting::MessageDialogResponse> ShowMessageDialogService::ShowYesNoCancelDialogAsync(
    const std::string& title, const std::string& message, QWidget* owner) {
    return Open(title, message, FailureReporting::MessageDialogType::YesNoCancel, owner);
}

QFuture<FailureReporting::MessageDialogResponse> ShowMessageDialogService::Open(
    const std::string& title, const std::string& message, FailureReporting::MessageDialogType type, QWidget* owner) {
    if (!owner) throw Core::ArgumentException("owner");
    // A child of the owner, so it goes with the owner; the answer is then
    // cancelled instead of given.
    auto* dialog = new MessageDialog(ToQString(title), ToQString(message), type, owner);
    // Must come before open(), since the place is settled when the dialog is shown. An empty
    // policy leaves the dialog's own CenterOwner.
    if (placementPolicy_) dialog->SetStartupLocation(placementPolicy_(owner));
    // The int result code is ignored: Response() tells yes, no and cancel apart and also holds the
    // answer for a dialog closed without a button.
    QFuture<FailureReporting::MessageDialogResponse> answer =
        ServicesQt::AnswerOf<FailureReporting::MessageDialogResponse>(dialog,
                                                                      [dialog](int) { return dialog->Response(); });
    dialog->open();
    return answer;
}

}  // namespace Ulzo::MessageDialogs
