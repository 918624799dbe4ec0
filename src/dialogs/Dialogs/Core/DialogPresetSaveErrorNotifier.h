#pragma once

#include <memory>

#include "services/AppServices/IUiDispatcher.h"
#include "presets/IPresetSaveErrorNotifier.h"
#include "dialogs/Dialogs/Core/OwnerProvider.h"
#include "failure_reporting/OperationFailureReporter.h"

namespace Vantel::Dialogs::Core {

// Reports a failed preset save: logged as a failure of "saving the preset" and
// shown in the error dialog. Any thread may report; the dialog is always shown
// on the UI thread. On the UI thread the call returns once the user has dealt
// with the dialog; on any other thread it returns at once and the report
// follows on the UI thread.
class DialogPresetSaveErrorNotifier final : public AppServices::Core::Interfaces::IPresetSaveErrorNotifier {
public:
    static constexpr const char* Operation = "saving the preset";

    // Without a dispatcher, reports from other threads go through the
    // application object's event loop.
    DialogPresetSaveErrorNotifier(std::shared_ptr<MessageDialogs::Services::OperationFailureReporter> reporter,
                                  OwnerProvider ownerProvider,
                                  std::shared_ptr<AppServices::Core::IUiDispatcher> dispatcher = nullptr);

    // On the UI thread, rethrows whatever the report raised; a report handed
    // over from another thread that fails is logged.
    void NotifySaveFailureAsync(const std::string& message) override;

private:
    static void Report(MessageDialogs::Services::OperationFailureReporter& reporter, const OwnerProvider& ownerProvider,
                       const std::string& message);

    std::shared_ptr<MessageDialogs::Services::OperationFailureReporter> reporter_;
    OwnerProvider ownerProvider_;
    std::shared_ptr<AppServices::Core::IUiDispatcher> dispatcher_;
};

}  // namespace Vantel::Dialogs::Core
