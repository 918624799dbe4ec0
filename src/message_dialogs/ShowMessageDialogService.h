#pragma once

#include <functional>

#include "dialog_services/WindowStartupLocation.h"
#include "failure_reporting/IShowMessageDialogService.h"

namespace Ulzo::MessageDialogs {

// Shows each kind of message as a MessageDialog, modal to its owner, and
// hands the answer on once it closes.
class ShowMessageDialogService final : public FailureReporting::IShowMessageDialogService {
public:
    // Where a dialog with an owner appears; without a policy, centred on the owner.
    using PlacementPolicy = std::function<DialogServices::WindowStartupLocation(QWidget* owner)>;

    explicit ShowMessageDialogService(PlacementPolicy placementPolicy = {});

    QFuture<void> ShowErrorDialogAsync(const std::string& title, const std::string& message,
                                       QWidget* owner = nullptr) override;
    QFuture<void> ShowInfoDialogAsync(const std::string& title, const std::string& message, QWidget* owner) override;
    QFuture<FailureReporting::MessageDialogResponse> ShowYesNoDialogAsync(const std::string& title,
                                                                          const std::string& message,
                                                                          QWidget* owner) override;
    QFuture<FailureReporting::MessageDialogResponse> ShowYesNoCancelDialogAsync(const std::string& title,
                                                                                const std::string& message,
                                                                                QWidget* owner) override;

private:
    // Window-modal over the owner, without an event loop of its own.
    QFuture<FailureReporting::MessageDialogResponse> Open(const std::string& title, const std::string& message,
                                                          FailureReporting::MessageDialogType type, QWidget* owner);

    PlacementPolicy placementPolicy_;
};

}  // namespace Ulzo::MessageDialogs
