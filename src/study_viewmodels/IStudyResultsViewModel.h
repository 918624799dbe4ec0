#pragma once

#include <string>

#include "objectmodel/Command.h"
#include "study_viewmodels/ChangeNotifier.h"

namespace Ulzo::StudyViewModels {

// What the execution bar of a study needs: run, cancel and unlock, and the
// run state it shows. Changes are raised through Notifier().
class IStudyResultsViewModel {
public:
    virtual ~IStudyResultsViewModel() = default;
    virtual ObjectModel::Command& GenerateCmd() = 0;
    virtual ObjectModel::Command& CancelGenerationCmd() = 0;
    virtual ObjectModel::Command& UnlockStudyCmd() = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsRunComplete() const = 0;
    virtual int PercentComplete() const = 0;
    // Why Run is not offered, in a few words; empty when it is (or when the
    // only reason is a run in progress or a locked study).
    virtual std::string RunBlockedReason() const { return {}; }
    virtual ChangeNotifier& Notifier() = 0;
};

}  // namespace Ulzo::StudyViewModels
