#pragma once

#include <QFuture>
#include <string>

#include "failure_reporting/MessageDialogType.h"

class QWidget;

namespace Ulzo::FailureReporting {

// Errors, information and questions, each in a message dialog of its type.
// Called on the UI thread; each call shows its dialog and returns at once.
// The future finishes on the UI thread once the dialog has closed, with the
// user's answer where there is one; continue it with `.then(context, ...)`.
// A dialog that goes with its owner before it is answered cancels its
// future, so no continuation runs.
class IShowMessageDialogService {
public:
    virtual ~IShowMessageDialogService() = default;

    // Without an owner the dialog is shown on its own, not modal.
    virtual QFuture<void> ShowErrorDialogAsync(const std::string& title, const std::string& message,
                                               QWidget* owner = nullptr) = 0;
    // The owner is required: ArgumentException naming "owner" without one.
    virtual QFuture<void> ShowInfoDialogAsync(const std::string& title, const std::string& message, QWidget* owner) = 0;
    // Yes or No; a dialog closed without a button answers No.
    virtual QFuture<MessageDialogResponse> ShowYesNoDialogAsync(const std::string& title, const std::string& message,
                                                                QWidget* owner) = 0;
    // Yes, No or Cancel; a dialog closed without a button answers Cancel.
    virtual QFuture<MessageDialogResponse> ShowYesNoCancelDialogAsync(const std::string& title,
                                                                      const std::string& message, QWidget* owner) = 0;
};

}  // namespace Ulzo::FailureReporting
