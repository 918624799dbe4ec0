#pragma once

#include <memory>

#include "dialogs/OwnerProvider.h"
#include "failure_reporting/OperationFailureReporter.h"
#include "presets/IPresetSaveErrorNotifier.h"
#include "services/IUiDispatcher.h"

namespace Ulzo::Dialogs {

// Reports a failed preset save: logged as a failure of "saving the preset" and
// shown in the error dialog. Any thread may report; the dialog is always shown
// on the UI thread. On the UI thread the call returns once the user has dealt
// with the dialog; on any other thread it returns at once and the report
// follows on the UI thread.
class DialogPresetSaveErrorNotifier final : public Ulzo::Presets::IPresetSaveErrorNotifier {
public:
    static constexpr const char* Operation = "saving the preset";

    // Without a dispatcher, reports from other threads go through the
    // application object's event loop.
    DialogPresetSaveErrorNotifier(std::shared_ptr<FailureReporting::OperationFailureReporter> reporter,
                                  OwnerProvider ownerProvider,
                                  std::shared_ptr<Ulzo::Services::IUiDispatcher> dispatcher = nullptr);

    // On the UI thread, rethrows whatever the report raised; a report handed
    // over from another thread that fails is logged.
    void NotifySaveFailure(const std::string& message) override;

private:
    static void Report(FailureReporting::OperationFailureReporter& reporter, const OwnerProvider& ownerProvider,
                       const std::string& message);

    std::shared_ptr<FailureReporting::OperationFailureReporter> reporter_;
    OwnerProvider ownerProvider_;
    std::shared_ptr<Ulzo::Services::IUiDispatcher> dispatcher_;
};

}  // namespace Ulzo::Dialogs
