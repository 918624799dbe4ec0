#include "study_viewmodels/StudyRunPart.h"

#include <span>

#include "failure_reporting/ReportOrLog.h"
#include "services/WhenReady.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_viewmodels/RunMemoryCheck.h"

namespace Ulzo::StudyViewModels {

namespace {
constexpr const char* RunOperation = "generating the records";
constexpr const char* UnlockOperation = "unlocking the study";
}  // namespace

struct StudyRunPart::Run {
    Core::CancellationToken Token;
    Completion Done;
    std::string Status = "Generation Complete";
};

StudyRunPart::StudyRunPart(EphemeridesStudyViewModel& study, ViewModelServices::AvailableMemorySource availableMemory)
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
    Ulzo::Services::WhenReady(
        services.ShowMessageDialogService()->ShowYesNoDialogAsync(RunMemoryCheck::Title, *question,
                                                                  services.DialogOwner().MainWindow()),
        &study_,
        [this, done = std::move(done)](FailureReporting::MessageDialogResponse answer) {
            // Declined, the study stays as it was: nothing is locked, cleared or announced.
            if (answer != FailureReporting::MessageDialogResponse::Yes) return done();
            StartRun(done);
        },
        Reporting(RunOperation));
}

void StudyRunPart::StartRun(Completion done) {
    auto run = std::make_shared<Run>();
    run->Done = std::move(done);
    try {
        study_.SetIsLocked(true);
        study_.SetIsRunning(true);
        // The records of the last run are about to go; whatever this run ends
        // with, Export and Copy must not offer what is no longer there.
        study_.SetIsRunComplete(false);
        study_.NotifyGenerationStarted();
        study_.Services().ActivityReportingService()->TransientMessage("Generation Started");

        // Reports come from worker threads; the percentage is written on the UI
        // thread, and only while the run it belongs to is still going.
        Ulzo::Records::ProgressSink progress = [post = study_.UiPoster(), study = &study_](int percent) {
            post([study, percent] {
                if (study->IsRunning()) study->SetPercentComplete(percent);
            });
        };

        study_.ClearResults();
        cancellation_ = std::make_shared<Core::CancellationSource>();
        run->Token = cancellation_->Token();
        auto model = study_.study_;
        const Core::CancellationToken token = run->Token;
        // The records come back as the run's result; the study takes them
        // here, on the UI thread, which alone changes it.
        auto generated = std::make_shared<Ulzo::Records::GeneratorStudy::GeneratedRecords>();
        // The executor's task only starts the run; the Swiss Ephemeris pool's
        // worker that ends it reports back, so no thread waits for the run.
        study_.RunHandingOff(
            [model, progress, token, generated](Ulzo::Services::BackgroundExecutor::Finish finish) {
                // A run cancelled before the worker starts computes nothing.
                token.ThrowIfCancellationRequested();
                model->StartGenerating(
                    progress, token,
                    [model, generated, finish = std::move(finish)](
                        Ulzo::Records::GeneratorStudy::GeneratedRecords records, std::exception_ptr error) {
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
            study_.Records().AppendRecords(std::span(source).subspan(start, end - start));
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

// Runs where nobody awaits (a posted batch, the executor's completion), so
// it lets nothing out: a step that fails is reported, and the run ends all
// the same.
void StudyRunPart::EndRun(const std::shared_ptr<Run>& run, std::exception_ptr error) {
    std::exception_ptr failure = error;
    try {
        if (error) StopFailedRun(*run, error);
    } catch (...) {
        failure = std::current_exception();
        run->Status = "Generation Failed";
    }
    try {
        study_.SetIsRunning(false);
        study_.SetPercentComplete(0);
        study_.NotifyGenerationStopped();
        cancellation_.reset();
        study_.MarkDirty();
        study_.Services().ActivityReportingService()->TransientMessage(run->Status);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    // The run's errors were reported above; what failed since goes to the user now.
    if (failure && failure != error) Report(RunOperation, failure);
    if (run->Done) run->Done();
}

void StudyRunPart::StopFailedRun(Run& run, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Core::OperationCanceledException&) {
        study_.ClearResults();
        study_.SetIsLocked(false);
        run.Status = "Generation Canceled";
    } catch (...) {
        study_.SetIsLocked(false);
        run.Status = "Generation Failed";
        Report(RunOperation, error);
    }
}

void StudyRunPart::Report(const char* operation, std::exception_ptr error) {
    auto& services = study_.Services();
    FailureReporting::ReportOrLog(services.FailureReporter().get(), error, operation,
                                  services.DialogOwner().MainWindow());
}

Ulzo::Services::FailureHandler StudyRunPart::Reporting(const char* operation) {
    return [this, operation](std::exception_ptr error) { Report(operation, error); };
}

void StudyRunPart::Unlock(Completion done) {
    const std::string question =
        "Unlock the study? The records for the study will be deleted when the study is unlocked.";
    auto& services = study_.Services();
    Ulzo::Services::WhenReady(
        services.ShowMessageDialogService()->ShowYesNoDialogAsync("Confirmation Request", question,
                                                                  services.DialogOwner().MainWindow()),
        &study_,
        [this, done = std::move(done)](FailureReporting::MessageDialogResponse answer) {
            // A run started while the question was open clears the records itself.
            if (answer == FailureReporting::MessageDialogResponse::Yes && !study_.IsRunning()) {
                study_.ClearResults();
                study_.MarkDirty();
                study_.SetIsRunComplete(false);
                study_.SetIsLocked(false);
                study_.Services().ActivityReportingService()->SetIdleState("Study Unlocked");
            }
            done();
        },
        Reporting(UnlockOperation));
}

}  // namespace Ulzo::StudyViewModels
