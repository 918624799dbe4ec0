#pragma once

#include <memory>

#include "Vantel/AppServices/Core/IUiDispatcher.h"
#include "Vantel/AppServices/Core/Interfaces/IPresetSaveErrorNotifier.h"
#include "Vantel/Dialogs/Core/OwnerProvider.h"
#include "Vantel/MessageDialogs/Services/OperationFailureReporter.h"

namespace Vantel::Dialogs::Core {

// Reports a failed preset save: logged as a failure of "saving the preset" and
// shown in the error dialog. Any thread may report; the dialog is always shown
// on the UI thread, and the call returns once the user has dealt with it.
class DialogPresetSaveErrorNotifier final : public AppServices::Core::Interfaces::IPresetSaveErrorNotifier {
public:
    static constexpr const char* Operation = "saving the preset";

    // Without a dispatcher, reports from other threads go through the
    // application object's event loop.
    DialogPresetSaveErrorNotifier(std::shared_ptr<MessageDialogs::Services::OperationFailureReporter> reporter,
                                  OwnerProvider ownerProvider,
                                  std::shared_ptr<AppServices::Core::IUiDispatcher> dispatcher = nullptr);

    // Rethrows on the calling thread whatever the report raised; fails with
    // InvalidOperationException when the UI thread drops the report (the
    // application is shutting down).
    void NotifySaveFailureAsync(const std::string& message) override;

private:
    void Report(const std::string& message);

    std::shared_ptr<MessageDialogs::Services::OperationFailureReporter> reporter_;
    OwnerProvider ownerProvider_;
    std::shared_ptr<AppServices::Core::IUiDispatcher> dispatcher_;
};

}  // namespace Vantel::Dialogs::Core
