#include "studies/viewmodels/RecordGeneratorStudyViewModel.h"

#include <ranges>

#include "studies/selection/MetricPlaneGate.h"
#include "studies/viewmodels/RunMemoryCheck.h"
#include "core/Exceptions.h"
#include "services/AppServices/WhenReady.h"
#include "ephemeris/DateTimeExceptions.h"

namespace Vantel::Controls::SwissEph::ViewModels {

using namespace SwissEphemeris;
using RecordGenerators::Factories::RecordMetricType;

namespace {

std::vector<SwissEphemeris::TimeUnit> AllowedTimeUnits(const AppServices::SwissEph::RecordStudyCapabilities& capabilities) {
    std::vector<SwissEphemeris::TimeUnit> units;
    for (const auto unit : Library::Enums::EnumValues<SwissEphemeris::TimeUnit>::Values)
        if (capabilities.IsTimeUnitAllowed(unit)) units.push_back(unit);
    return units;
}

}  // namespace

struct RecordGeneratorStudyViewModel::Run {
    CancellationToken Token;
    Completion Done;
    std::string Status = "Generation Complete";
};

RecordGeneratorStudyViewModel::RecordGeneratorStudyViewModel(
    std::shared_ptr<RecordGenerators::Studies::RecordGeneratorStudy> study,
    const std::shared_ptr<ViewModelServices>& services, std::optional<SwissEphemeris::CoordinateOrigin> fixedCoordinateOrigin)
    : GeneratorStudyViewModel(study, services), recordStudy_(std::move(study)),
      fixedCoordinateOrigin_(fixedCoordinateOrigin), availableMemory_(services->AvailableMemory()) {
    // The model rebuilds its body table when the kind of origin changes.
    if (fixedCoordinateOrigin_) recordStudy_->SetCoordinateOrigin(*fixedCoordinateOrigin_);
    interval_ = recordStudy_->Interval;
    // A stored unit this application does not offer (a sub-hour one) is
    // replaced by the first offered unit through the setter, which marks the
    // study dirty; the facet is not stored yet, so the setter skips its refresh.
    timeUnitChoice_ = std::make_unique<EnumChoiceFacet<SwissEphemeris::TimeUnit>>(
        [this] { return recordStudy_->TimeUnit; }, [this](SwissEphemeris::TimeUnit v) { SetTimeUnit(v); },
        std::function<void()>{}, AllowedTimeUnits(Capabilities()));
}

// ---- settings -------------------------------------------------------------

Ticks RecordGeneratorStudyViewModel::StartTime() const { return recordStudy_->StartTime; }

void RecordGeneratorStudyViewModel::SetStartTime(Ticks value) {
    if (WriteThrough<Ticks>([this] { return recordStudy_->StartTime; }, [this](Ticks v) { recordStudy_->StartTime = v; },
                            value, "StartTime"))
        MarkDirty();
}

// The notification goes out before the model holds the new interval, so the
// run rule is computed again once it does.
void RecordGeneratorStudyViewModel::SetInterval(int value) {
    if (!SetProperty(interval_, value, "Interval")) return;
    recordStudy_->Interval = value;
    MarkDirty();
    RefreshRunRule();
}

SwissEphemeris::TimeUnit RecordGeneratorStudyViewModel::TimeUnit() const { return recordStudy_->TimeUnit; }

void RecordGeneratorStudyViewModel::SetTimeUnit(SwissEphemeris::TimeUnit value) {
    if (!WriteThrough<SwissEphemeris::TimeUnit>([this] { return recordStudy_->TimeUnit; },
                                                [this](SwissEphemeris::TimeUnit v) { recordStudy_->TimeUnit = v; }, value,
                                                "TimeUnit"))
        return;
    if (timeUnitChoice_) timeUnitChoice_->Refresh();
    MarkDirty();
}

SwissEphemeris::CoordinateOrigin RecordGeneratorStudyViewModel::CoordinateOrigin() const {
    return fixedCoordinateOrigin_ ? *fixedCoordinateOrigin_ : Model().CoordinateOrigin();
}

void RecordGeneratorStudyViewModel::SetCoordinateOrigin(SwissEphemeris::CoordinateOrigin value) {
    if (fixedCoordinateOrigin_) return;
    EphemerisGeneratorStudyViewModel::SetCoordinateOrigin(value);
}

std::vector<SwissEphemeris::CoordinateOrigin> RecordGeneratorStudyViewModel::GetCoordinateOrigins() const {
    if (fixedCoordinateOrigin_) return {*fixedCoordinateOrigin_};
    return EphemerisGeneratorStudyViewModel::GetCoordinateOrigins();
}

std::optional<RunBlock> RecordGeneratorStudyViewModel::RunBlocked() const {
    if (auto block = GeneratorStudyViewModel::RunBlocked()) return block;
    if (recordStudy_->Interval <= 0) return RunBlock{RunSetting::Interval, "Enter an interval of 1 or more."};
    return std::nullopt;
}

EphemerisMetric RecordGeneratorStudyViewModel::ToEphemerisMetric(RecordMetricType type) {
    switch (type) {
    case RecordMetricType::Longitude:
    case RecordMetricType::RightAscension: return EphemerisMetric::Longitude;
    case RecordMetricType::Latitude:
    case RecordMetricType::Declination: return EphemerisMetric::Latitude;
    case RecordMetricType::SignCoordinate: return EphemerisMetric::SignPosition;
    case RecordMetricType::Speed: return EphemerisMetric::Speed;
    case RecordMetricType::Distance: return EphemerisMetric::Distance;
    }
    throw SwissEphemeris::ArgumentOutOfRangeException(
        "The record metric type is not a body-position metric. (Parameter 'type')\nActual value was " +
        std::to_string(static_cast<int>(type)) + ".");
}

void RecordGeneratorStudyViewModel::RunMetricPlaneGate(const MetricRows& items, SwissEphemeris::ReferencePlane plane) {
    isApplyingMetricPlaneGate_ = true;
    try {
        MetricPlaneGate::Apply(items, recordStudy_->BuildRecordMetricSpec(), plane);
    } catch (...) {
        isApplyingMetricPlaneGate_ = false;
        throw;
    }
    isApplyingMetricPlaneGate_ = false;
}

// ---- the run ----------------------------------------------------------------

void RecordGeneratorStudyViewModel::ExecuteGenerateCmd(Completion done) {
    const auto question = RunMemoryCheck::Question(recordStudy_->ExpectedRecordCount(), recordStudy_->CellsPerRecord(),
                                                   Model().Records.size(), availableMemory_());
    if (!question) return StartRun(std::move(done));
    AppServices::Core::WhenReady(
        Services().ShowMessageDialogService()->ShowYesNoDialogAsync(RunMemoryCheck::Title, *question,
                                                                    Services().DialogOwner().MainWindow()),
        &awaitingRunSizeAnswer_,
        [this, done = std::move(done)](MessageDialogs::Services::MessageDialogResponse answer) {
            // Declined, the study stays as it was: nothing is locked, cleared or announced.
            if (answer != MessageDialogs::Services::MessageDialogResponse::Yes) return done();
            StartRun(done);
        });
}

void RecordGeneratorStudyViewModel::StartRun(Completion done) {
    SetIsLocked(true);
    SetIsRunning(true);
    // The records of the last run are about to go; whatever this run ends
    // with, Export and Copy must not offer what is no longer there.
    SetIsRunComplete(false);
    NotifyGenerationStarted();
    Services().ActivityReportingService()->TransientMessage("Generation Started");

    // Reports come from worker threads; the percentage is written on the UI
    // thread, and only while the run it belongs to is still going.
    RecordGenerators::Base::ProgressSink progress = [post = UiPoster(), this](int percent) {
        post([this, percent] {
            if (IsRunning()) SetPercentComplete(percent);
        });
    };

    auto run = std::make_shared<Run>();
    run->Done = std::move(done);
    try {
        ClearResults();
        runCancellation_ = std::make_shared<CancellationSource>();
        run->Token = runCancellation_->Token();
        auto model = recordStudy_;
        const CancellationToken token = run->Token;
        // The executor's task only starts the run; the Swiss Ephemeris pool's
        // worker that ends it reports back, so no thread waits for the run.
        RunHandingOff(
            [model, progress, token](AppServices::Core::BackgroundExecutor::Finish finish) {
                // A run cancelled before the worker starts computes nothing.
                token.ThrowIfCancellationRequested();
                model->StartGenerating(progress, token,
                                       [model, finish = std::move(finish)](std::exception_ptr error) { finish(error); });
            },
            [this, run](std::exception_ptr error) { ContinueRun(run, error); });
    } catch (...) {
        EndRun(run, std::current_exception());
    }
}

void RecordGeneratorStudyViewModel::ContinueRun(const std::shared_ptr<Run>& run, std::exception_ptr error) {
    if (error) {
        EndRun(run, error);
        return;
    }
    CopyRecordsIntoGrid(run, 0);
}

// One batch per turn of the UI queue, so the window paints and takes input
// between batches however many records the run made.
void RecordGeneratorStudyViewModel::CopyRecordsIntoGrid(const std::shared_ptr<Run>& run, std::size_t start) {
    try {
        run->Token.ThrowIfCancellationRequested();
        const auto& source = Model().Records;
        const std::size_t count = source.size();
        if (start < count) {
            const std::size_t end = std::min(count, start + BatchSizeFor(count));
            // Straight from the study's records: a copied slice would touch
            // every record's block twice more.
            Records().AddRange(std::ranges::subrange(source.begin() + static_cast<std::ptrdiff_t>(start),
                                                     source.begin() + static_cast<std::ptrdiff_t>(end)));
            if (end < count) {
                PostToUi([this, run, end] { CopyRecordsIntoGrid(run, end); });
                return;
            }
        }
        UpdateStats([this, run] {
            std::exception_ptr statsError;
            try {
                run->Token.ThrowIfCancellationRequested();
                SetIsRunComplete(true);
            } catch (...) {
                statsError = std::current_exception();
            }
            EndRun(run, statsError);
        });
    } catch (...) {
        EndRun(run, std::current_exception());
    }
}

void RecordGeneratorStudyViewModel::EndRun(const std::shared_ptr<Run>& run, std::exception_ptr error) {
    std::exception_ptr reportFailure;
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceledException&) {
            ClearResults();
            SetIsLocked(false);
            run->Status = "Generation Canceled";
        } catch (...) {
            SetIsLocked(false);
            run->Status = "Generation Failed";
            try {
                Services().FailureReporter()->ReportAsync(error, "generating the records", Services().DialogOwner().MainWindow());
            } catch (...) {
                reportFailure = std::current_exception();
            }
        }
    }
    SetIsRunning(false);
    SetPercentComplete(0);
    NotifyGenerationStopped();
    runCancellation_.reset();
    MarkDirty();
    Services().ActivityReportingService()->TransientMessage(run->Status);
    if (run->Done) run->Done();
    if (reportFailure) std::rethrow_exception(reportFailure);
}

// ---- export ------------------------------------------------------------------

void RecordGeneratorStudyViewModel::ExportResultsToCsv(const std::string& filePath, const ExportColumns& columns,
                                                       std::function<void(std::exception_ptr)> done) {
    // The exporter reads on a pool thread while the UI thread may start a new
    // run or unlock the study, both of which clear the records; it therefore
    // gets its own copy.
    auto exporter = RecordsExporter();
    if (!columns.empty()) {
        std::vector<Record> rows(Records().begin(), Records().end());
        RunInBackground([exporter, filePath, columns, rows = std::move(rows)] { exporter->ExportToCsv(filePath, columns, rows); },
                        std::move(done));
        return;
    }
    auto metrics = recordStudy_->RecordMetrics();
    auto rows = Model().Records;
    const auto plane = Model().ReferencePlane;
    RunInBackground([exporter, filePath, metrics = std::move(metrics), rows = std::move(rows), plane] {
        exporter->ExportToCsv(filePath, metrics, rows, plane);
    },
                    std::move(done));
}

}  // namespace Vantel::Controls::SwissEph::ViewModels
