#pragma once

#include <string>

#include "failure_reporting/MessageDialogType.h"

class QWidget;

namespace Vantel::MessageDialogs::Services::Interfaces {

// Errors, information and questions, each in a message dialog of its type.
// Called on the UI thread; each call returns once its dialog has closed (the
// error dialog without an owner at once), with the user's answer where there
// is one.
class IShowMessageDialogService {
public:
    virtual ~IShowMessageDialogService() = default;

    // Without an owner the dialog is shown on its own, not modal.
    virtual void ShowErrorDialogAsync(const std::string& title, const std::string& message, QWidget* owner = nullptr) = 0;
    // The owner is required: ArgumentException naming "owner" without one.
    virtual void ShowInfoDialogAsync(const std::string& title, const std::string& message, QWidget* owner) = 0;
    // Yes or No; a dialog closed without a button answers No.
    virtual MessageDialogResponse ShowYesNoDialogAsync(const std::string& title, const std::string& message,
                                                       QWidget* owner) = 0;
    // Yes, No or Cancel; a dialog closed without a button answers Cancel.
    virtual MessageDialogResponse ShowYesNoCancelDialogAsync(const std::string& title, const std::string& message,
                                                             QWidget* owner) = 0;
};

}  // namespace Vantel::MessageDialogs::Services::Interfaces
