#include "dialogs/MessageDialogs/ShowMessageDialogService.h"

#include <QPointer>

#include "core/Exceptions.h"
#include "dialogs/MessageDialogs/MessageDialog.h"

namespace Vantel::MessageDialogs::Services {

namespace {
QString ToQString(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

ShowMessageDialogService::ShowMessageDialogService(PlacementPolicy placementPolicy)
    : placementPolicy_(std::move(placementPolicy)) {}

void ShowMessageDialogService::ShowErrorDialogAsync(const std::string& title, const std::string& message,
                                                    QWidget* owner) {
    if (owner) {
        ShowModal(title, message, MessageDialogType::Error, owner);
        return;
    }
    // A free-standing window: there may be no window yet (start-up) or any more.
    auto* dialog = new MessageDialog(ToQString(title), ToQString(message), MessageDialogType::Error);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void ShowMessageDialogService::ShowInfoDialogAsync(const std::string& title, const std::string& message,
                                                   QWidget* owner) {
    ShowModal(title, message, MessageDialogType::Ok, owner);
}

MessageDialogResponse ShowMessageDialogService::ShowYesNoDialogAsync(const std::string& title,
                                                                     const std::string& message, QWidget* owner) {
    return ShowModal(title, message, MessageDialogType::YesNo, owner);
}

MessageDialogResponse ShowMessageDialogService::ShowYesNoCancelDialogAsync(const std::string& title,
                                                                           const std::string& message,
                                                                           QWidget* owner) {
    return ShowModal(title, message, MessageDialogType::YesNoCancel, owner);
}

MessageDialogResponse ShowMessageDialogService::ShowModal(const std::string& title, const std::string& message,
                                                          MessageDialogType type, QWidget* owner) {
    if (!owner) throw ArgumentException("owner");
    // Owned through a guard, not by the owner alone: the owner may be closed
    // and destroyed from inside the dialog's event loop.
    QPointer<MessageDialog> dialog = new MessageDialog(ToQString(title), ToQString(message), type, owner);
    if (placementPolicy_) dialog->SetStartupLocation(placementPolicy_(owner));
    dialog->setWindowModality(Qt::WindowModal);
    const MessageDialogResponse closeResponse = dialog->Response();
    dialog->exec();
    if (!dialog) return closeResponse;
    const MessageDialogResponse response = dialog->Response();
    delete dialog.data();
    return response;
}

}  // namespace Vantel::MessageDialogs::Services
