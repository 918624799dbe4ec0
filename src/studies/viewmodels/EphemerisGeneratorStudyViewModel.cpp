/*
 * Carries a study's settings, commands and run rule between the user interface and the model.
 * Setters write through to the model and mark the study dirty when something was written; the
 * announced property name comes back to OnOwnPropertyChanged, which re-evaluates the run rule or
 * refreshes the commands that depend on it. Unlock and export first wait for a dialog and go on in
 * a continuation. Background work runs on the shared executor, and results posted to the UI thread
 * are dropped once the view model is gone. Dispose detaches the subscriptions, cancels a run and
 * drops the event handlers.
 */
#include "studies/viewmodels/EphemerisGeneratorStudyViewModel.h"

#include <QPointer>

#include "presets/PresetCommandSet.h"
#include "studies/viewmodels/EphemerisPresetCommandManager.h"
#include "core/Culture.h"
#include "core/Exceptions.h"
#include "services/AppServices/WhenReady.h"
#include "library/Localization.h"
#include "ephemeris/DateBounds.h"

namespace Vantel::Controls::SwissEph::ViewModels {

using namespace SwissEphemeris;
using ObjectModel::AsyncRelayCommand;
using ObjectModel::RelayCommand;

namespace {
// The capitalised form goes into titles and status lines ("Export Records"), the lower-case one
// into running sentences ("exporting the records").
constexpr const char* RecordsNoun = "Records";
constexpr const char* RecordsNounLower = "records";
}  // namespace

// Called from the constructor's initializer list, so a null study is refused before the base class
// receives it and before the list reads study_->Location. It takes the pointer by reference and
// leaves it intact for the move into study_ that follows.
std::shared_ptr<RecordGenerators::Studies::IStudy> EphemerisGeneratorStudyViewModel::AsStudy(
    const std::shared_ptr<RecordGenerators::Studies::GeneratorStudy>& study) {
    if (!study) throw ArgumentException("generatorStudy");
    return study;
}

// The location is read through study_ because the parameter has been moved into it. location_ gets
// its own copy of the model's value and stays null when the model has none.
EphemerisGeneratorStudyViewModel::EphemerisGeneratorStudyViewModel(
    std::shared_ptr<RecordGenerators::Studies::GeneratorStudy> study, std::shared_ptr<EphemerisStudyServices> services)
    : StudyViewModel(AsStudy(study)), study_(std::move(study)), services_(std::move(services)),
      location_(study_->Location ? std::make_shared<SwissEphemeris::Location>(*study_->Location) : nullptr),
      dataGridLayout_(std::make_shared<PresentationServices::Services::DataGridLayout>()) {
    if (!services_) throw ArgumentException("services");
    // The three events are filled first, because the subscribe and notify methods dereference them
    // without a test.
    referencePlaneChanged_.emplace();
    generationStarted_.emplace();
    generationStopped_.emplace();

    presetCommandManager_ = std::make_unique<CommandManagers::EphemerisPresetCommandManager>(
        services_->EphemerisPresetManager(), services_->StudyDialogService(), *this);
    // Checked here because the next statement dereferences the service. The pointer built there
    // shares ownership of the service but points at its item list, so the list lives as long as
    // this study holds it.
    if (!services_->LocationsDataService()) throw ArgumentException("locationsDataService");
    // The shared list itself, not a copy: edits in the locations editor show
    // in every study at once.
    locations_ = std::shared_ptr<LocationCollection>(services_->LocationsDataService(),
                                                     &services_->LocationsDataService()->Items());

    // The getter reads the model and the setter goes through SetZodiacSystem, so a choice made in
    // the facet is announced and marks the study dirty like a direct call. The other two facets
    // follow the same pattern.
    zodiacSystemChoice_ = std::make_unique<EnumChoiceFacet<SwissEphemeris::ZodiacSystem>>(
        [this] { return study_->ZodiacSystem; }, [this](SwissEphemeris::ZodiacSystem v) { SetZodiacSystem(v); });
    // During construction the virtual getter is this class's: the model's
    // origin. The concrete study's fixed origin is offered afterwards.
    coordinateOriginChoice_ = std::make_unique<EnumChoiceFacet<SwissEphemeris::CoordinateOrigin>>(
        [this] { return CoordinateOrigin(); }, [this](SwissEphemeris::CoordinateOrigin v) { SetCoordinateOrigin(v); });
    referencePlaneChoice_ = std::make_unique<EnumChoiceFacet<SwissEphemeris::ReferencePlane>>(
        [this] { return study_->ReferencePlane; }, [this](SwissEphemeris::ReferencePlane v) { SetReferencePlane(v); });

    // Dereferences the manager, so it has to come after the manager is created.
    presetCommands_ =
        std::make_unique<AppServices::Core::PresetCommandSet<AppServices::SwissEph::EphemerisPreset>>(*presetCommandManager_);

    generateCmd_ = AsyncRelayCommand::WithCompletion([this](Completion done) { ExecuteGenerateCmd(std::move(done)); },
                                                     [this] { return CanExecuteGenerateCmd(); });
    // Available only during a run. The pointer is still tested, since runCancellation_ can be
    // empty, as it is after Dispose.
    cancelGenerationCmd_ = std::make_unique<RelayCommand>(
        [this] {
            if (runCancellation_) runCancellation_->Cancel();
        },
        [this] { return IsRunning(); });
    // Export is open only for a completed run; OnOwnPropertyChanged asks the command to check
    // again when IsRunComplete is announced.
    exportToCsvCmd_ = ExportCommand::WithCompletion(
        [this](const ExportColumns& columns, Completion done) { ExecuteExportToCsvCmd(columns, std::move(done)); },
        [this](const ExportColumns&) { return IsRunComplete(); });
    // Runs until the question is answered, so it is not asked twice.
    unlockStudyCmd_ =
        AsyncRelayCommand::WithCompletion([this](Completion done) { ExecuteUnlockStudyCmd(std::move(done)); },
                                          [this] { return IsLocked() && !IsRunning(); });

    // Comes after the commands are built, because OnOwnPropertyChanged dereferences them without a
    // test.
    ownPropertySubscription_ = SubscribePropertyChanged([this](std::string_view name) { OnOwnPropertyChanged(name); });
    SubscribeColumnLayouts();
}

// Covers a study destroyed without Dispose. After Dispose both steps do nothing: the cancellation
// pointer and the subscription id have been reset by then. Cancelling does not wait for the worker
// to end.
EphemerisGeneratorStudyViewModel::~EphemerisGeneratorStudyViewModel() {
    if (runCancellation_) runCancellation_->Cancel();
    UnsubscribeColumnLayouts();
}

// ---- settings -------------------------------------------------------------

const SwissEphemeris::Location& EphemerisGeneratorStudyViewModel::Location() const {
    // A study stored without a location shows none until one is chosen.
    static const SwissEphemeris::Location none("", "", 0, 0, 0);
    // A reference is returned, so the stand-by value must outlive the call; hence the static.
    return location_ ? *location_ : none;
}

void EphemerisGeneratorStudyViewModel::SetLocation(LocationPtr value) {
    // The model cannot hold "no location"; a dropdown that clears its
    // selection leaves the study's place alone.
    if (!value) return;
    // The model receives a copy of the location's value while location_ keeps the pointer itself.
    // A later change to the pointed-to object does not reach the model through this line.
    if (WriteThrough<LocationPtr>([this] { return location_; },
                                  [this](const LocationPtr& v) {
                                      study_->Location = *v;
                                      location_ = v;
                                  },
                                  value, "Location"))
        MarkDirty();
}

// The dropdown's selection is kept apart from the study's location. Clearing it sets
// selectedLocation_ to null but does not reach SetLocation, and a study opened with a stored
// location starts with location_ set and nothing selected here.
void EphemerisGeneratorStudyViewModel::SetSelectedLocation(LocationPtr value) {
    if (SetProperty(selectedLocation_, value, "SelectedLocation") && value) SetLocation(std::move(value));
}

SwissEphemeris::ZodiacSystem EphemerisGeneratorStudyViewModel::ZodiacSystem() const { return study_->ZodiacSystem; }

// Reached directly and through the facet. When nothing was written it returns early, leaving facet
// and dirty flag alone; otherwise Refresh lets the facet show a value that did not come from it.
void EphemerisGeneratorStudyViewModel::SetZodiacSystem(SwissEphemeris::ZodiacSystem value) {
    if (!WriteThrough<SwissEphemeris::ZodiacSystem>([this] { return study_->ZodiacSystem; },
                                                    [this](SwissEphemeris::ZodiacSystem v) { study_->ZodiacSystem = v; },
                                                    value, "ZodiacSystem"))
        return;
    if (zodiacSystemChoice_) zodiacSystemChoice_->Refresh();
    MarkDirty();
}

SwissEphemeris::CoordinateOrigin EphemerisGeneratorStudyViewModel::CoordinateOrigin() const {
    return study_->CoordinateOrigin();
}

// Reads the old value from the model rather than through the virtual CoordinateOrigin(), so the
// value compared is the one the write replaces, even where a study kind reports a fixed origin.
void EphemerisGeneratorStudyViewModel::SetCoordinateOrigin(SwissEphemeris::CoordinateOrigin value) {
    if (!WriteThrough<SwissEphemeris::CoordinateOrigin>(
            [this] { return study_->CoordinateOrigin(); },
            [this](SwissEphemeris::CoordinateOrigin v) { study_->SetCoordinateOrigin(v); }, value, "CoordinateOrigin"))
        return;
    if (coordinateOriginChoice_) coordinateOriginChoice_->Refresh();
    MarkDirty();
}

SwissEphemeris::ReferencePlane EphemerisGeneratorStudyViewModel::ReferencePlane() const { return study_->ReferencePlane; }

void EphemerisGeneratorStudyViewModel::SetReferencePlane(SwissEphemeris::ReferencePlane value) {
    if (!WriteThrough<SwissEphemeris::ReferencePlane>(
            [this] { return study_->ReferencePlane; },
            [this](SwissEphemeris::ReferencePlane v) { study_->ReferencePlane = v; }, value, "ReferencePlane"))
        return;
    if (referencePlaneChoice_) referencePlaneChoice_->Refresh();
    MarkDirty();
    // Raised last, so a handler finds the model, the facet and the dirty flag already settled on
    // the new plane.
    OnReferencePlaneChanged();
}

LocalDateTime EphemerisGeneratorStudyViewModel::StartDateTime() const { return study_->StartDateTime; }

// Neither date setter checks the order of the two dates. An end before the start is stored and
// then blocks the run through RunBlocked, so both dates can be edited in either sequence.
void EphemerisGeneratorStudyViewModel::SetStartDateTime(LocalDateTime value) {
    if (WriteThrough<LocalDateTime>([this] { return study_->StartDateTime; },
                                    [this](LocalDateTime v) { study_->StartDateTime = v; }, value, "StartDateTime"))
        MarkDirty();
}

LocalDateTime EphemerisGeneratorStudyViewModel::EndDateTime() const { return study_->EndDateTime; }

void EphemerisGeneratorStudyViewModel::SetEndDateTime(LocalDateTime value) {
    if (WriteThrough<LocalDateTime>([this] { return study_->EndDateTime; },
                                    [this](LocalDateTime v) { study_->EndDateTime = v; }, value, "EndDateTime"))
        MarkDirty();
}

// Returns the first rule that fails, or nothing when the study may run. The limits are tested
// before the order, so a start out of range is reported even if the end is wrong too.
std::optional<RunBlock> EphemerisGeneratorStudyViewModel::RunBlocked() const {
    // The library's data files end not long after the last supported date; a
    // run beyond it would fail part way with the library's own words.
    static const LocalDateTime first = MakeLocalDateTime(DateBounds::MinYear, 1, 1);
    // The limit is the first day of the last year, not its end: 1 January of MaxYear at midnight
    // still passes, 2 January does not.
    static const LocalDateTime last = MakeLocalDateTime(DateBounds::MaxYear, 1, 1);
    const auto within = [](LocalDateTime value) { return value >= first && value <= last; };
    // A lambda, so the text is built only when a date fails and follows the culture and date
    // pattern in force at that moment, while the limits themselves are computed once.
    const auto range = [] {
        const std::string& pattern = Library::Localization::ShortDateFormat();
        return FormatDateTime(DateBounds::MinYear, 1, 1, 0, 0, 0, pattern, *Culture::Current()) + " and " +
               FormatDateTime(DateBounds::MaxYear, 1, 1, 0, 0, 0, pattern, *Culture::Current());
    };
    if (!within(study_->StartDateTime))
        return RunBlock{RunSetting::StartDate, "The start date must lie between " + range() + "."};
    if (!within(study_->EndDateTime))
        return RunBlock{RunSetting::EndDate, "The end date must lie between " + range() + "."};
    // The comparison is strict: a start and an end both at 5 March 12:00 are blocked, and an end
    // one minute later passes.
    if (!(study_->StartDateTime < study_->EndDateTime))
        return RunBlock{RunSetting::EndDate, "The end must be after the start."};
    return std::nullopt;
}

// RunBlocked is virtual, so the stricter rules of a derived class count here too. A block present
// means IsParametersDefined becomes false, and that announcement makes the generate command check
// itself again.
void EphemerisGeneratorStudyViewModel::RefreshRunRule() {
    // The reason goes first, so whoever reacts to the run rule reads it new.
    const auto block = RunBlocked();
    SetProperty(runBlock_, block, "RunBlock");
    SetIsParametersDefined(!block);
}

// Assigns runBlock_ directly, so no RunBlock change is announced for the first value. It has to be
// called from the concrete class: from this class's constructor the virtual call would reach only
// the date rules above.
void EphemerisGeneratorStudyViewModel::InitializeRunRule() {
    runBlock_ = RunBlocked();
    InitializeIsParametersDefined(!runBlock_);
}

std::vector<SwissEphemeris::CoordinateOrigin> EphemerisGeneratorStudyViewModel::GetCoordinateOrigins() const {
    return {CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric, CoordinateOrigin::Heliocentric};
}

void EphemerisGeneratorStudyViewModel::InitializeCoordinateOrigins() {
    coordinateOriginChoice_->Offer(GetCoordinateOrigins());
}

Contracts::Interfaces::IPresetManager<AppServices::SwissEph::EphemerisPreset>&
EphemerisGeneratorStudyViewModel::EphemerisPresetManager() {
    return *services_->EphemerisPresetManager();
}

Contracts::Interfaces::IPresetCommands& EphemerisGeneratorStudyViewModel::EphemerisPresetCommands() {
    return *presetCommands_;
}

// The location goes through SetSelectedLocation, which forwards only a non-null pointer. A preset
// without a location therefore clears the selection and leaves the study's own location as it was.
void EphemerisGeneratorStudyViewModel::ApplyEphemerisPreset(const EphemerisPresetPtr& preset) {
    if (!preset) return;
    SetSelectedLocation(preset->Location());
    zodiacSystemChoice_->TrySelect(preset->ZodiacSystem());
    coordinateOriginChoice_->TrySelect(preset->CoordinateOrigin());
    referencePlaneChoice_->TrySelect(preset->ReferencePlane());
}

// ---- column layout --------------------------------------------------------

void EphemerisGeneratorStudyViewModel::SetDataGridLayout(LayoutPtr value) {
    // The old layout must be unsubscribed before the pointer changes, because
    // UnsubscribeColumnLayouts goes through dataGridLayout_. Setting a layout does not itself mark
    // the study dirty; only later changes to its columns do.
    if (!value || value == dataGridLayout_) return;
    UnsubscribeColumnLayouts();
    dataGridLayout_ = std::move(value);
    SubscribeColumnLayouts();
}

// Holds one id at a time. A second call without unsubscribing would overwrite the id and leave the
// first handler attached for good.
void EphemerisGeneratorStudyViewModel::SubscribeColumnLayouts() {
    columnLayoutsSubscription_ = dataGridLayout_->ColumnLayouts().SubscribeCollectionChanged(
        [this](const Library::Collections::CollectionChange&) { MarkDirty(); });
}

// Resetting the id makes repeated calls do nothing, which matters because both Dispose and the
// destructor come here.
void EphemerisGeneratorStudyViewModel::UnsubscribeColumnLayouts() {
    if (columnLayoutsSubscription_ && dataGridLayout_)
        dataGridLayout_->ColumnLayouts().UnsubscribeCollectionChanged(*columnLayoutsSubscription_);
    columnLayoutsSubscription_.reset();
}

// ---- events ---------------------------------------------------------------

Library::SubscriptionId EphemerisGeneratorStudyViewModel::SubscribeReferencePlaneChanged(std::function<void()> handler) {
    return referencePlaneChanged_->Subscribe(std::move(handler));
}
void EphemerisGeneratorStudyViewModel::UnsubscribeReferencePlaneChanged(Library::SubscriptionId id) {
    referencePlaneChanged_->Unsubscribe(id);
}
Library::SubscriptionId EphemerisGeneratorStudyViewModel::SubscribeGenerationStarted(GenerationStartedHandler handler) {
    return generationStarted_->Subscribe(std::move(handler));
}
void EphemerisGeneratorStudyViewModel::UnsubscribeGenerationStarted(Library::SubscriptionId id) {
    generationStarted_->Unsubscribe(id);
}
Library::SubscriptionId EphemerisGeneratorStudyViewModel::SubscribeGenerationStopped(GenerationStoppedHandler handler) {
    return generationStopped_->Subscribe(std::move(handler));
}
void EphemerisGeneratorStudyViewModel::UnsubscribeGenerationStopped(Library::SubscriptionId id) {
    generationStopped_->Unsubscribe(id);
}

// Builds no arguments when nobody listens. They carry the study's id, so one handler attached to
// several studies can tell them apart.
void EphemerisGeneratorStudyViewModel::NotifyGenerationStarted() {
    if (generationStarted_->HandlerCount() == 0) return;
    generationStarted_->Raise(EventArguments::GenerationStartedEventArgs{study_->Id()});
}

void EphemerisGeneratorStudyViewModel::NotifyGenerationStopped() {
    if (generationStopped_->HandlerCount() == 0) return;
    generationStopped_->Raise(EventArguments::GenerationStoppedEventArgs{study_->Id()});
}

void EphemerisGeneratorStudyViewModel::OnReferencePlaneChanged() { referencePlaneChanged_->Raise(); }

// Every settings write announces its own name, so any name that is not one
// of the state flags re-evaluates whether the study can run.
void EphemerisGeneratorStudyViewModel::OnOwnPropertyChanged(std::string_view name) {
    // The lock gates the unlock command directly, and the run rule is evaluated again as well.
    if (name == "IsLocked") {
        unlockStudyCmd_->NotifyCanExecuteChanged();
        RefreshRunRule();
    } else if (name == "IsParametersDefined") {
        generateCmd_->NotifyCanExecuteChanged();
    } else if (name == "IsRunComplete") {
        exportToCsvCmd_->NotifyCanExecuteChanged();
        // Hook for a derived class: GeneratorStudyViewModel refreshes its copy commands here.
        OnRunCompleteChanged();
    } else if (name == "IsRunning") {
        // When a run starts, cancel opens and unlock closes; when it ends, the reverse. Each
        // command has to be told to ask its condition again.
        generateCmd_->NotifyCanExecuteChanged();
        cancelGenerationCmd_->NotifyCanExecuteChanged();
        unlockStudyCmd_->NotifyCanExecuteChanged();
    } else if (name == "IsDirty" || name == "PercentComplete" || name == "RunBlock") {
    } else {
        // The names passed over above are results, not settings. RefreshRunRule announces RunBlock
        // itself, so handling that name here would lead straight back into it.
        RefreshRunRule();
    }
}

// ---- unlock and export ------------------------------------------------------

void EphemerisGeneratorStudyViewModel::ExecuteUnlockStudyCmd(Completion done) {
    const std::string question = std::string("Unlock the study? The ") + RecordsNounLower +
                                 " for the study will be deleted when the study is unlocked.";
    AppServices::Core::WhenReady(
        services_->ShowMessageDialogService()->ShowYesNoDialogAsync("Confirmation Request", question,
                                                                    Services().DialogOwner().MainWindow()),
        &awaiting_, [this, done = std::move(done)](MessageDialogs::Services::MessageDialogResponse answer) {
            // A run started while the question was open clears the records itself.
            if (answer == MessageDialogs::Services::MessageDialogResponse::Yes && !IsRunning()) {
                // The records go first and the flags change afterwards, so whoever reacts to
                // IsRunComplete or IsLocked already finds the study empty.
                ClearResults();
                MarkDirty();
                SetIsRunComplete(false);
                SetIsLocked(false);
                services_->ActivityReportingService()->SetIdleState("Study Unlocked");
            }
            // Called for either answer; otherwise the command would count as running and could not
            // be used again.
            done();
        });
}

// The continuation captures the columns by value, because the file dialog answers after this
// method has returned and the reference may no longer be valid.
void EphemerisGeneratorStudyViewModel::ExecuteExportToCsvCmd(const ExportColumns& columns, Completion done) {
    AppServices::Core::WhenReady(services_->StudyDialogService()->ShowSaveFileDialogAsync(
                                     std::string("Export ") + RecordsNoun, Name(), ".csv", "CSV Files", {"*.csv"},
                                     {"public.comma-separated-values-text"}, {"text/csv"}),
                                 &awaiting_,
                                 [this, columns, done = std::move(done)](const std::optional<std::string>& path) {
                                     ExportToPickedFile(path, columns, done);
                                 });
}

void EphemerisGeneratorStudyViewModel::ExportToPickedFile(const std::optional<std::string>& path,
                                                          const ExportColumns& columns, Completion done) {
    // No path means nothing was picked: the command ends without a status message or an error.
    if (!path || path->empty()) {
        done();
        return;
    }
    services_->ActivityReportingService()->ActivityUnderway(std::string("Exporting ") + RecordsNoun);
    // The single end of an export, with a null pointer for success and the exception for failure.
    // It sets the status ActivityUnderway opened back to idle and then completes the command.
    auto finish = [this, done](std::exception_ptr error) {
        std::string status = "Export Complete";
        std::exception_ptr reportFailure;
        if (error) {
            try {
                services_->FailureReporter()->ReportAsync(error, std::string("exporting the ") + RecordsNounLower,
                                                          Services().DialogOwner().MainWindow());
            } catch (...) {
                // A failure of the report itself is held back until the status is idle and the
                // command is completed, then rethrown below. Thrown at once, it would skip both
                // steps.
                reportFailure = std::current_exception();
            }
            status = "Export Failed";
        }
        services_->ActivityReportingService()->SetIdleState(status);
        done();
        if (reportFailure) std::rethrow_exception(reportFailure);
    };
    try {
        ExportResultsToCsv(*path, columns, finish);
    } catch (...) {
        // Catches what ExportResultsToCsv throws on the calling thread, so an export that fails to
        // start ends the same way as one that fails later.
        finish(std::current_exception());
    }
}

// ---- background work --------------------------------------------------------

void EphemerisGeneratorStudyViewModel::PostToUi(std::function<void()> action) const { UiPoster()(std::move(action)); }

// The returned function owns the dispatcher and a guarded pointer instead of this, so a worker may
// keep it longer than the view model lives.
std::function<void(std::function<void()>)> EphemerisGeneratorStudyViewModel::UiPoster() const {
    auto dispatcher = services_->UiDispatcher();
    if (!dispatcher) throw InvalidOperationException("The study has no UI dispatcher to return to.");
    // Read on the UI thread only, where the view model dies.
    return [dispatcher = std::move(dispatcher),
            awaiting = QPointer<const QObject>(&awaiting_)](std::function<void()> action) {
        // The pointer is tested when the action runs, not when it is posted, since the view model
        // can be destroyed while the action waits in the queue.
        dispatcher->Post([awaiting, action = std::move(action)] {
            if (awaiting) action();
        });
    };
}

// Adapts plain work to the hand-off form. The finish call is reached only when the work returns
// normally; an exception passes on to the executor.
void EphemerisGeneratorStudyViewModel::RunInBackground(std::function<void()> work,
                                                       std::function<void(std::exception_ptr)> then) const {
    RunHandingOff(
        [work = std::move(work)](const AppServices::Core::BackgroundExecutor::Finish& finish) {
            work();
            finish(nullptr);
        },
        std::move(then));
}

// For work that decides itself when it is finished, which may be after its function has returned.
// Without an executor it throws on the calling thread and the continuation is not called.
void EphemerisGeneratorStudyViewModel::RunHandingOff(AppServices::Core::BackgroundExecutor::HandOffWork work,
                                                     std::function<void(std::exception_ptr)> then) const {
    const auto& executor = services_->BackgroundExecutor();
    if (!executor) throw InvalidOperationException("The study has no executor to run its work on.");
    executor->RunHandingOff(std::move(work), &awaiting_, std::move(then));
}

// ---- disposal -----------------------------------------------------------------

void EphemerisGeneratorStudyViewModel::Dispose() { Dispose(true); }

// Runs its cleanup once; later calls return at the flag. Derived classes release their own state
// first and call this last.
void EphemerisGeneratorStudyViewModel::Dispose(bool disposing) {
    if (disposed_) return;
    if (disposing) {
        // Detached first, so changes announced during the rest of the disposal no longer drive the
        // commands.
        if (ownPropertySubscription_) UnsubscribePropertyChanged(*ownPropertySubscription_);
        ownPropertySubscription_.reset();
        if (runCancellation_) {
            // Asks the run to stop without waiting for it. After the reset the study looks idle,
            // so a derived Dispose that tests runCancellation_ must do so before calling this one.
            runCancellation_->Cancel();
            runCancellation_.reset();
        }
        UnsubscribeColumnLayouts();
        // Fresh events drop the handlers but keep the optionals filled, so a late
        // NotifyGenerationStopped finds no listeners instead of dereferencing an empty optional.
        referencePlaneChanged_.emplace();
        generationStarted_.emplace();
        generationStopped_.emplace();
    }
    disposed_ = true;
}

}  // namespace Vantel::Controls::SwissEph::ViewModels
