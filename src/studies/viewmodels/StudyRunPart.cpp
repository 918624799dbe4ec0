#include "studies/viewmodels/StudyRunPart.h"

#include <ranges>

#include "services/AppServices/WhenReady.h"
#include "studies/viewmodels/EphemeridesStudyViewModelBase.h"
#include "studies/viewmodels/RunMemoryCheck.h"

namespace Vantel::Controls::SwissEph::ViewModels {

struct StudyRunPart::Run {
    CancellationToken Token;
    Completion Done;
    std::string Status = "Generation Complete";
};

StudyRunPart::StudyRunPart(EphemeridesStudyViewModelBase& study,
                           ViewModelServices::AvailableMemorySource availableMemory)
    : study_(study), availableMemory_(std::move(availableMemory)) {}

StudyRunPart::~StudyRunPart() { Cancel(); }

void StudyRunPart::Cancel() {
    if (cancellation_) cancellation_->Cancel();
}

void StudyRunPart::Generate(Completion done) {
    auto& model = study_.Model();
    const auto question = RunMemoryCheck::Question(model.ExpectedRecordCount(), model.CellsPerRecord(),
                                                   model.Records.size(), availableMemory_());
    if (!question) return StartRun(std::move(done));
    auto& services = study_.Services();
    AppServices::Core::WhenReady(
        services.ShowMessageDialogService()->ShowYesNoDialogAsync(RunMemoryCheck::Title, *question,
                                                                  services.DialogOwner().MainWindow()),
        &study_, [this, done = std::move(done)](MessageDialogs::Services::MessageDialogResponse answer) {
            // Declined, the study stays as it was: nothing is locked, cleared or announced.
            if (answer != MessageDialogs::Services::MessageDialogResponse::Yes) return done();
            StartRun(done);
        });
}

void StudyRunPart::StartRun(Completion done) {
    study_.SetIsLocked(true);
    study_.SetIsRunning(true);
    // The records of the last run are about to go; whatever this run ends
    // with, Export and Copy must not offer what is no longer there.
    study_.SetIsRunComplete(false);
    study_.NotifyGenerationStarted();
    study_.Services().ActivityReportingService()->TransientMessage("Generation Started");

    // Reports come from worker threads; the percentage is written on the UI
    // thread, and only while the run it belongs to is still going.
    RecordGenerators::Base::ProgressSink progress = [post = study_.UiPoster(), study = &study_](int percent) {
        post([study, percent] {
            if (study->IsRunning()) study->SetPercentComplete(percent);
        });
    };

    auto run = std::make_shared<Run>();
    run->Done = std::move(done);
    try {
        study_.ClearResults();
        cancellation_ = std::make_shared<CancellationSource>();
        run->Token = cancellation_->Token();
        auto model = study_.study_;
        const CancellationToken token = run->Token;
        // The records come back as the run's result; the study takes them
        // here, on the UI thread, which alone changes it.
        auto generated = std::make_shared<RecordGenerators::Studies::GeneratorStudy::GeneratedRecords>();
        // The executor's task only starts the run; the Swiss Ephemeris pool's
        // worker that ends it reports back, so no thread waits for the run.
        study_.RunHandingOff(
            [model, progress, token, generated](AppServices::Core::BackgroundExecutor::Finish finish) {
                // A run cancelled before the worker starts computes nothing.
                token.ThrowIfCancellationRequested();
                model->StartGenerating(
                    progress, token,
                    [model, generated, finish = std::move(finish)](
                        RecordGenerators::Studies::GeneratorStudy::GeneratedRecords records, std::exception_ptr error) {
                        *generated = std::move(records);
                        finish(error);
                    });
            },
            [this, run, generated](std::exception_ptr error) {
                if (!error) study_.Model().AdoptRun(std::move(*generated));
                ContinueRun(run, error);
            });
    } catch (...) {
        EndRun(run, std::current_exception());
    }
}

void StudyRunPart::ContinueRun(const std::shared_ptr<Run>& run, std::exception_ptr error) {
    if (error) {
        EndRun(run, error);
        return;
    }
    CopyRecordsIntoGrid(run, 0);
}

// One batch per turn of the UI queue, so the window paints and takes input
// between batches however many records the run made.
void StudyRunPart::CopyRecordsIntoGrid(const std::shared_ptr<Run>& run, std::size_t start) {
    try {
        run->Token.ThrowIfCancellationRequested();
        const auto& source = study_.Model().Records;
        const std::size_t count = source.size();
        if (start < count) {
            const std::size_t end = std::min(count, start + BatchSizeFor(count));
            // Straight from the study's records: a copied slice would touch
            // every record's block twice more.
            study_.Records().AddRange(std::ranges::subrange(source.begin() + static_cast<std::ptrdiff_t>(start),
                                                            source.begin() + static_cast<std::ptrdiff_t>(end)));
            if (end < count) {
                study_.PostToUi([this, run, end] { CopyRecordsIntoGrid(run, end); });
                return;
            }
        }
        study_.UpdateStats([this, run] {
            std::exception_ptr statsError;
            try {
                run->Token.ThrowIfCancellationRequested();
                study_.SetIsRunComplete(true);
            } catch (...) {
                statsError = std::current_exception();
            }
            EndRun(run, statsError);
        });
    } catch (...) {
        EndRun(run, std::current_exception());
    }
}

void StudyRunPart::EndRun(const std::shared_ptr<Run>& run, std::exception_ptr error) {
    auto& services = study_.Services();
    std::exception_ptr reportFailure;
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceledException&) {
            study_.ClearResults();
            study_.SetIsLocked(false);
            run->Status = "Generation Canceled";
        } catch (...) {
            study_.SetIsLocked(false);
            run->Status = "Generation Failed";
            try {
                services.FailureReporter()->ReportAsync(error, "generating the records",
                                                        services.DialogOwner().MainWindow());
            } catch (...) {
                reportFailure = std::current_exception();
            }
        }
    }
    study_.SetIsRunning(false);
    study_.SetPercentComplete(0);
    study_.NotifyGenerationStopped();
    cancellation_.reset();
    study_.MarkDirty();
    services.ActivityReportingService()->TransientMessage(run->Status);
    if (run->Done) run->Done();
    if (reportFailure) std::rethrow_exception(reportFailure);
}

void StudyRunPart::Unlock(Completion done) {
    const std::string question =
        "Unlock the study? The records for the study will be deleted when the study is unlocked.";
    auto& services = study_.Services();
    AppServices::Core::WhenReady(
        services.ShowMessageDialogService()->ShowYesNoDialogAsync("Confirmation Request", question,
                                                                  services.DialogOwner().MainWindow()),
        &study_, [this, done = std::move(done)](MessageDialogs::Services::MessageDialogResponse answer) {
            // A run started while the question was open clears the records itself.
            if (answer == MessageDialogs::Services::MessageDialogResponse::Yes && !study_.IsRunning()) {
                study_.ClearResults();
                study_.MarkDirty();
                study_.SetIsRunComplete(false);
                study_.SetIsLocked(false);
                study_.Services().ActivityReportingService()->SetIdleState("Study Unlocked");
            }
            done();
        });
}

}  // namespace Vantel::Controls::SwissEph::ViewModels
