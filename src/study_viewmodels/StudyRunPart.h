#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>

#include "core/Cancellation.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "services/WhenReady.h"
#include "study_viewmodels/ViewModelServices.h"

namespace Ulzo::StudyViewModels {

class EphemeridesStudyViewModel;

// The run part of a study: the question when a run may not fit in memory,
// the run on the Swiss Ephemeris pool, the copy of its records into the grid
// in batches, its cancellation and its end; and the unlocking of a study
// that ran.
class StudyRunPart final {
public:
    using Completion = ObjectModel::AsyncRelayCommand::Completion;

    // The number of records copied into the grid per batch: about twenty
    // batches for a large run, batches of 100 for a small one.
    static std::size_t BatchSizeFor(std::size_t count) { return std::max<std::size_t>(100, count / 20); }

    StudyRunPart(EphemeridesStudyViewModel& study, ViewModelServices::AvailableMemorySource availableMemory);
    ~StudyRunPart();

    void Generate(Completion done);
    void Cancel();
    // Cancels the run and forgets it: its end will find nobody waiting.
    void Abandon() {
        Cancel();
        cancellation_.reset();
    }
    // Whether a run is in flight: it owns the model's records until it ends.
    bool IsInFlight() const { return cancellation_ != nullptr; }
    // Finishes when the question is answered, so it is not asked twice.
    void Unlock(Completion done);

private:
    struct Run;
    // Starts the run once the user has agreed to it, when its records might
    // not fit in memory.
    void StartRun(Completion done);
    void ContinueRun(const std::shared_ptr<Run>& run, std::exception_ptr error);
    void CopyRecordsIntoGrid(const std::shared_ptr<Run>& run, std::size_t start);
    void EndRun(const std::shared_ptr<Run>& run, std::exception_ptr error);
    void StopFailedRun(Run& run, std::exception_ptr error);
    void Report(const char* operation, std::exception_ptr error);
    Ulzo::Services::FailureHandler Reporting(const char* operation);

    EphemeridesStudyViewModel& study_;
    ViewModelServices::AvailableMemorySource availableMemory_;
    // The cancellation of the current run; null outside a run.
    std::shared_ptr<Core::CancellationSource> cancellation_;
};

}  // namespace Ulzo::StudyViewModels
