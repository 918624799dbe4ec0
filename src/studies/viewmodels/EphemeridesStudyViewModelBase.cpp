/*
 * Presents one ephemerides study to its views: settings are written straight into the study model,
 * while running, exporting and selecting are delegated to separate parts reached through commands.
 * A changed setting emits its signal, and the handlers wired in ConnectOwnSignals then re-evaluate
 * whether the study can run and refresh the commands. Background work comes back to the UI thread
 * through a poster that drops actions once the view model is gone. The parts and commands must all
 * exist before the signals are wired, because the handlers use them unchecked.
 */
#include "studies/viewmodels/EphemeridesStudyViewModelBase.h"

#include <QPointer>
#include <span>

#include "core/Exceptions.h"
#include "records/WallClockSteps.h"
#include "studies/viewmodels/StudyClockText.h"
#include "library/SlicedWork.h"

namespace Vantel::Controls::SwissEph::ViewModels {

using namespace SwissEphemeris;
using ObjectModel::AsyncRelayCommand;
using ObjectModel::RelayCommand;

namespace {

// The pointer looks into the caller's optional, so it is good only while that parameter lives; an
// empty optional becomes null.
const RecordGenerators::Records::Record* RecordOf(const std::optional<RecordGenerators::Records::Record>& parameter) {
    return parameter ? &*parameter : nullptr;
}

// Records are compared by content, so two copies of the same row count as the same selection.
bool SameRecord(const RecordGenerators::Records::Record& a, const RecordGenerators::Records::Record& b) {
    return a.DateTimeUtc() == b.DateTimeUtc() && a.DateTime() == b.DateTime() && a.Type() == b.Type() &&
           a.RecordMetrics() == b.RecordMetrics();
}

// Runs while the base class is being initialised, before any member, so a null study is refused
// before the member initialisers read its location.
std::shared_ptr<RecordGenerators::Studies::IStudy> AsStudy(
    const std::shared_ptr<RecordGenerators::Studies::EphemeridesStudy>& study) {
    if (!study) throw ArgumentException("generatorStudy");
    return study;
}

}  // namespace

// The base receives the study before it is moved into study_, and location_ is then read through
// study_, so study_ has to stay declared ahead of location_. The location is a copy, and it stays
// null when the study has none.
EphemeridesStudyViewModelBase::EphemeridesStudyViewModelBase(
    std::shared_ptr<RecordGenerators::Studies::EphemeridesStudy> study,
    const std::shared_ptr<ViewModelServices>& services,
    std::optional<SwissEphemeris::CoordinateOrigin> fixedCoordinateOrigin)
    : StudyViewModel(AsStudy(study)),
      study_(std::move(study)),
      services_(services ? services->EphemerisServices() : nullptr),
      location_(study_->Location ? std::make_shared<SwissEphemeris::Location>(*study_->Location) : nullptr),
      dataGridLayout_(std::make_shared<PresentationServices::Services::DataGridLayout>()) {
    // A null services argument was turned into a null services_ above, so this one test catches
    // both a missing bundle and a bundle without ephemeris services, before services is
    // dereferenced below.
    if (!services_) throw ArgumentException("services");
    // The model rebuilds its body table when the kind of origin changes.
    if (fixedCoordinateOrigin) study_->SetCoordinateOrigin(*fixedCoordinateOrigin);
    interval_ = study_->Interval;

    // Until this constructor call returns, settings_ is still null. That is why the setters and
    // the origin getter test it: the part may call them while it is being built.
    settings_ = std::make_unique<StudySettingsPart>(*this, *services_, services->Capabilities(), fixedCoordinateOrigin);
    run_ = std::make_unique<StudyRunPart>(*this, services->AvailableMemory());
    export_ = std::make_unique<StudyExportPart>(*this, services->RecordsExporterService(), services->ExportSettings());

    // The predicates are asked again whenever NotifyCanExecuteChanged is raised, so each flag they
    // read needs a matching notification in ConnectOwnSignals.
    generateCmd_ = AsyncRelayCommand::WithCompletion([this](Completion done) { run_->Generate(std::move(done)); },
                                                     [this] { return CanExecuteGenerateCmd(); });
    cancelGenerationCmd_ = std::make_unique<RelayCommand>([this] { run_->Cancel(); }, [this] { return IsRunning(); });
    exportToCsvCmd_ = ExportCommand::WithCompletion(
        [this](const ExportColumns& columns, Completion done) { export_->ExportToCsv(columns, std::move(done)); },
        [this](const ExportColumns&) { return IsRunComplete() && !IsWorkspaceLocked(); });
    // Runs until the question is answered, so it is not asked twice.
    unlockStudyCmd_ =
        AsyncRelayCommand::WithCompletion([this](Completion done) { run_->Unlock(std::move(done)); },
                                          [this] { return IsLocked() && !IsRunning() && !IsWorkspaceLocked(); });
    using Parameter = std::optional<Record>;
    // Both copy commands share one predicate; they differ only in what the export part copies.
    // RecordOf hands a missing parameter on as null.
    copyRecordDateCmd_ = std::make_unique<RecordCommand>(
        [this](const Parameter& p) { export_->CopyRecordDate(RecordOf(p)); },
        [this](const Parameter& p) { return CanExecuteCopyRecordDateCmd(RecordOf(p)); });
    copyRecordDateTimeCmd_ = std::make_unique<RecordCommand>(
        [this](const Parameter& p) { export_->CopyRecordDateTime(RecordOf(p)); },
        [this](const Parameter& p) { return CanExecuteCopyRecordDateCmd(RecordOf(p)); });
    FollowColumnLayouts();

    if (!study_->Records.empty()) {
        // A study saved with its records opens as it was left: run and locked.
        InitializeIsLocked(true);
        // Written to the field rather than through the setter: the own signals are not connected
        // yet, and the commands have no earlier state to correct.
        isRunComplete_ = true;
        TakeInOpenedRecords();
    }

    selection_ = std::make_unique<StudySelectionPart>(*this, *services);
    // For construction, when nobody listens yet.
    runBlock_ = RunBlocked();
    InitializeIsParametersDefined(!runBlock_);
    settings_->PlannedRecords().Refresh();
    // Wired once the parts and commands exist, and ahead of Activate, so that changes made through
    // this object during activation already reach the handlers.
    ConnectOwnSignals();
    selection_->Activate();
    settings_->OfferCoordinateOrigins();
}

// Feeds the saved records into the grid's list in slices, so a large study does not hold up the UI
// thread in one go. A count up to TakenInAtOnce forms a single slice; a larger one is cut into
// slices of OpenedRecordsPerTurn.
void EphemeridesStudyViewModelBase::TakeInOpenedRecords() {
    const std::size_t count = study_->Records.size();
    const std::size_t batch = count <= TakenInAtOnce ? count : OpenedRecordsPerTurn;
    // Shared by the two callbacks below: the first records how far it got, the second compares
    // that with the list.
    auto taken = std::make_shared<std::size_t>(0);
    Library::SlicedWork::Start(
        count, UiPoster(),
        [this, taken](std::size_t first, std::size_t end) {
            // The range is half open: first 100 and end 200 append 100 records starting at index
            // 100, and taken becomes 200.
            records_.AppendRecords(std::span(study_->Records).subspan(first, end - first));
            *taken = end;
        },
        // Cleared meanwhile (unlocked, or run again): the rest is not wanted.
        [this, count, taken] { return study_->Records.size() == count && records_.Count() == *taken; },
        [this](bool) { UpdateStats(); }, std::chrono::nanoseconds::zero(), batch);
}

EphemeridesStudyViewModelBase::~EphemeridesStudyViewModelBase() {
    // Actions still queued through UiPoster do not run after destruction, because awaiting_ dies
    // with this object.
    run_->Cancel();
}

// ---- settings -------------------------------------------------------------

const SwissEphemeris::Location& EphemeridesStudyViewModelBase::Location() const {
    // A study stored without a location shows none until one is chosen.
    static const SwissEphemeris::Location none("", "", 0, 0, 0);
    // The reference points into the object location_ holds, so it should not be kept across a call
    // to SetLocation.
    return location_ ? *location_ : none;
}

void EphemeridesStudyViewModelBase::SetLocation(LocationPtr value) {
    // The model cannot hold "no location"; a dropdown that clears its
    // selection leaves the study's place alone.
    if (!value) return;
    // The study stores its own copy of the place while location_ shares the caller's object. Both
    // are written in one step, so the getter and the model agree.
    if (WriteThrough<LocationPtr>([this] { return location_; },
                                  [this](const LocationPtr& v) {
                                      study_->Location = *v;
                                      location_ = v;
                                  },
                                  value, this, &EphemeridesStudyViewModelBase::LocationChanged))
        MarkDirty();
}

// The dropdown's pick, kept apart from the study's place. Clearing it is announced but leaves the
// place as it was, and picking the entry already selected does nothing, even if the place has been
// changed by other means.
void EphemeridesStudyViewModelBase::SetSelectedLocation(LocationPtr value) {
    if (ObjectModel::AssignProperty(this, selectedLocation_, value,
                                    &EphemeridesStudyViewModelBase::SelectedLocationChanged) &&
        value)
        SetLocation(std::move(value));
}

SwissEphemeris::ZodiacSystem EphemeridesStudyViewModelBase::ZodiacSystem() const { return study_->ZodiacSystem; }

void EphemeridesStudyViewModelBase::SetZodiacSystem(SwissEphemeris::ZodiacSystem value) {
    if (!ObjectModel::AssignProperty(this, study_->ZodiacSystem, value, &EphemeridesStudyViewModelBase::ZodiacSystemChanged))
        return;
    if (settings_) settings_->RefreshZodiacSystem();
    MarkDirty();
}

SwissEphemeris::CoordinateOrigin EphemeridesStudyViewModelBase::CoordinateOrigin() const {
    // Before the settings part exists the model answers instead; the constructor has already
    // written a fixed origin into it, so both routes give the same value.
    const auto& fixed = settings_ ? settings_->FixedCoordinateOrigin() : std::nullopt;
    return fixed ? *fixed : study_->CoordinateOrigin();
}

// Only an origin that brings another body table rebuilds the rows; the
// study kinds of this application fix their origin and never get here.
void EphemeridesStudyViewModelBase::SetCoordinateOrigin(SwissEphemeris::CoordinateOrigin value) {
    if (!settings_ || FixedCoordinateOrigin()) return;
    // The address identifies the table, so comparing it after the write shows whether the model
    // switched to another one.
    const auto* tableBefore = &study_->EphemerisBodies();
    const bool heliocentricBefore = study_->CoordinateOrigin() == CoordinateOrigin::Heliocentric;
    if (WriteThrough<SwissEphemeris::CoordinateOrigin>(
            [this] { return study_->CoordinateOrigin(); },
            [this](SwissEphemeris::CoordinateOrigin v) { study_->SetCoordinateOrigin(v); }, value, this,
            &EphemeridesStudyViewModelBase::CoordinateOriginChanged)) {
        if (settings_) settings_->RefreshCoordinateOrigin();
        MarkDirty();
    }
    // Read back from the model rather than taken from value, so the test reflects what was really
    // stored. Entering or leaving the heliocentric origin counts on its own, since a table
    // refilled in place would keep its address.
    const bool heliocentricNow = study_->CoordinateOrigin() == CoordinateOrigin::Heliocentric;
    if (selection_ && (heliocentricBefore != heliocentricNow || tableBefore != &study_->EphemerisBodies()))
        selection_->PopulateSelectableBodies();
}

SwissEphemeris::ReferencePlane EphemeridesStudyViewModelBase::ReferencePlane() const { return study_->ReferencePlane; }

// Here the signal goes out last, unlike in the other setters: whoever reacts to the new plane
// finds the dropdown refreshed and the study already marked edited.
void EphemeridesStudyViewModelBase::SetReferencePlane(SwissEphemeris::ReferencePlane value) {
    if (study_->ReferencePlane == value) return;
    study_->ReferencePlane = value;
    if (settings_) settings_->RefreshReferencePlane();
    MarkDirty();
    emit ReferencePlaneChanged();
}

LocalDateTime EphemeridesStudyViewModelBase::StartDateTime() const { return study_->StartDateTime; }

void EphemeridesStudyViewModelBase::SetStartDateTime(LocalDateTime value) {
    if (ObjectModel::AssignProperty(this, study_->StartDateTime, value, &EphemeridesStudyViewModelBase::StartDateTimeChanged))
        MarkDirty();
}

LocalDateTime EphemeridesStudyViewModelBase::EndDateTime() const { return study_->EndDateTime; }

void EphemeridesStudyViewModelBase::SetEndDateTime(LocalDateTime value) {
    if (ObjectModel::AssignProperty(this, study_->EndDateTime, value, &EphemeridesStudyViewModelBase::EndDateTimeChanged))
        MarkDirty();
}

Ticks EphemeridesStudyViewModelBase::StartTime() const { return study_->StartTime; }

void EphemeridesStudyViewModelBase::SetStartTime(Ticks value) {
    if (ObjectModel::AssignProperty(this, study_->StartTime, value, &EphemeridesStudyViewModelBase::StartTimeChanged))
        MarkDirty();
}

// interval_ mirrors the study's field. Both are written before the signal, so a listener reads the
// new number from either.
void EphemeridesStudyViewModelBase::SetInterval(int value) {
    if (interval_ == value) return;
    interval_ = value;
    study_->Interval = value;
    emit IntervalChanged();
    MarkDirty();
}

SwissEphemeris::TimeUnit EphemeridesStudyViewModelBase::TimeUnit() const { return study_->TimeUnit; }

void EphemeridesStudyViewModelBase::SetTimeUnit(SwissEphemeris::TimeUnit value) {
    if (!ObjectModel::AssignProperty(this, study_->TimeUnit, value, &EphemeridesStudyViewModelBase::TimeUnitChanged))
        return;
    // Not while the settings part builds its dropdowns and seeds the unit.
    if (settings_) settings_->RefreshTimeUnit();
    MarkDirty();
}

void EphemeridesStudyViewModelBase::SetTimeScale(SwissEphemeris::TimeScale value) {
    if (!ObjectModel::AssignProperty(this, study_->TimeScale, value, &EphemeridesStudyViewModelBase::TimeScaleChanged))
        return;
    if (settings_) settings_->RefreshTimeScale();
    MarkDirty();
}

void EphemeridesStudyViewModelBase::SetKeepClockTime(bool value) {
    if (ObjectModel::AssignProperty(this, study_->KeepClockTime, value,
                                    &EphemeridesStudyViewModelBase::KeepClockTimeChanged))
        MarkDirty();
}

// Asks whether the option has any effect: the times must be local and the unit must be one
// WallClockSteps accepts. The stored choice is left untouched when it does not apply.
bool EphemeridesStudyViewModelBase::KeepClockTimeApplies() const {
    return study_->TimeScale == SwissEphemeris::TimeScale::Local &&
           RecordGenerators::Base::WallClockSteps::Applies(study_->TimeUnit);
}

std::string EphemeridesStudyViewModelBase::ClockText() const {
    return StudyClockText(Location(), study_->StartDateTime, study_->TimeScale);
}

Contracts::Interfaces::IPresetManager<AppServices::SwissEph::EphemerisPreset>&
EphemeridesStudyViewModelBase::EphemerisPresetManager() {
    return *services_->EphemerisPresetManager();
}

// Goes through the dropdown choices rather than the model, so the pickers and the study change
// together and the usual signals fire. A preset without a location clears the pick but keeps the
// study's place.
void EphemeridesStudyViewModelBase::ApplyEphemerisPreset(const EphemerisPresetPtr& preset) {
    if (!preset) return;
    SetSelectedLocation(preset->Location());
    ZodiacSystemChoice().TrySelect(preset->ZodiacSystem());
    CoordinateOriginChoice().TrySelect(preset->CoordinateOrigin());
    ReferencePlaneChoice().TrySelect(preset->ReferencePlane());
}

void EphemeridesStudyViewModelBase::RefreshRunRule() {
    // The reason goes first, so whoever reacts to the run rule reads it new.
    const auto block = RunBlocked();
    // The reason is tracked apart from the flag: when one block replaces another,
    // IsParametersDefined stays false, yet RunBlockChanged still tells the views to show the new
    // reason.
    ObjectModel::AssignProperty(this, runBlock_, block, &EphemeridesStudyViewModelBase::RunBlockChanged);
    SetIsParametersDefined(!block);
    settings_->PlannedRecords().Refresh();
}

// ---- run state and records ----------------------------------------------------

void EphemeridesStudyViewModelBase::SetIsRunning(bool value) {
    ObjectModel::AssignProperty(this, isRunning_, value, &EphemeridesStudyViewModelBase::IsRunningChanged);
}

void EphemeridesStudyViewModelBase::SetIsRunComplete(bool value) {
    ObjectModel::AssignProperty(this, isRunComplete_, value, &EphemeridesStudyViewModelBase::IsRunCompleteChanged);
}

void EphemeridesStudyViewModelBase::SetPercentComplete(int value) {
    ObjectModel::AssignProperty(this, percentComplete_, value, &EphemeridesStudyViewModelBase::PercentCompleteChanged);
}

void EphemeridesStudyViewModelBase::SetSelectedRecord(std::optional<Record> value) {
    // An empty selection is accepted only when the list has no rows, so clear the records first
    // and the selection after them.
    if (!records_.Empty() && !value) return;
    ObjectModel::AssignProperty(this, selectedRecord_, RecordSelection{std::move(value)},
                                &EphemeridesStudyViewModelBase::SelectedRecordChanged);
}

// Two empty selections are equal and an empty one never equals a filled one; after the first test
// both sides have a value or neither has, so both can be dereferenced.
bool EphemeridesStudyViewModelBase::RecordSelection::operator==(const RecordSelection& other) const {
    if (Value.has_value() != other.Value.has_value()) return false;
    return !Value || SameRecord(*Value, *other.Value);
}

void EphemeridesStudyViewModelBase::SetRecordCount(std::string value) {
    ObjectModel::AssignProperty(this, recordCount_, std::move(value),
                                &EphemeridesStudyViewModelBase::RecordCountChanged);
}

// The count is read when the posted action runs, not when this is called, so it includes records
// appended in between. The follow-up runs after the new text is set and, like the update, is
// dropped if the view model has gone.
void EphemeridesStudyViewModelBase::UpdateStats(std::function<void()> then) {
    PostToUi([this, then = std::move(then)] {
        SetRecordCount(FormatRecordCount(records_.Count()));
        if (then) then();
    });
}

// ---- column layout --------------------------------------------------------

void EphemeridesStudyViewModelBase::SetDataGridLayout(LayoutPtr value) {
    if (!value || value == dataGridLayout_) return;
    dataGridLayout_ = std::move(value);
    FollowColumnLayouts();
}

void EphemeridesStudyViewModelBase::FollowColumnLayouts() {
    // Qt ends a connection when its context object is destroyed, so deleting the scope detaches
    // the previous layout without having to know it. Without this, changes to a discarded layout
    // would still mark the study edited.
    delete columnLayoutsScope_;
    columnLayoutsScope_ = new QObject(this);
    connect(&dataGridLayout_->ColumnLayouts(), &PresentationServices::Services::ColumnLayoutList::Changed,
            columnLayoutsScope_, [this] { MarkDirty(); });
}

// ---- signals ------------------------------------------------------------------

// The commands follow the state flags; every setting re-evaluates whether
// the study can run; the views behind the interfaces hear of any change.
void EphemeridesStudyViewModelBase::ConnectOwnSignals() {
    using Self = EphemeridesStudyViewModelBase;
    using Signal = void (Self::*)();
    // Locking affects three things at once: the unlock command, the rule for running and the
    // selection commands.
    connect(this, &Self::IsLockedChanged, this, [this] {
        unlockStudyCmd_->NotifyCanExecuteChanged();
        RefreshRunRule();
        selection_->NotifySelectionCommandsCanExecuteChanged();
    });
    connect(this, &Self::IsParametersDefinedChanged, this, [this] { generateCmd_->NotifyCanExecuteChanged(); });
    // The workspace's open or save reads the study's records meanwhile.
    connect(this, &Self::IsWorkspaceLockedChanged, this, [this] {
        generateCmd_->NotifyCanExecuteChanged();
        unlockStudyCmd_->NotifyCanExecuteChanged();
        exportToCsvCmd_->NotifyCanExecuteChanged();
    });
    connect(this, &Self::IsRunCompleteChanged, this, [this] {
        exportToCsvCmd_->NotifyCanExecuteChanged();
        copyRecordDateCmd_->NotifyCanExecuteChanged();
        copyRecordDateTimeCmd_->NotifyCanExecuteChanged();
    });
    connect(this, &Self::IsRunningChanged, this, [this] {
        generateCmd_->NotifyCanExecuteChanged();
        cancelGenerationCmd_->NotifyCanExecuteChanged();
        unlockStudyCmd_->NotifyCanExecuteChanged();
    });
    // Qt calls slots in the order they were connected. This one comes before the RefreshRunRule
    // loop below, so the selection has followed the new plane by the time the run rule is worked
    // out.
    connect(this, &Self::ReferencePlaneChanged, this, [this] { selection_->FollowReferencePlane(); });
    // A new setting belongs in this list and in the one at the end: the first keeps the run rule
    // current, the second informs the views behind the interfaces.
    for (const Signal setting :
         {&Self::LocationChanged, &Self::SelectedLocationChanged, &Self::ZodiacSystemChanged,
          &Self::CoordinateOriginChanged, &Self::ReferencePlaneChanged, &Self::StartDateTimeChanged,
          &Self::EndDateTimeChanged, &Self::StartTimeChanged, &Self::IntervalChanged, &Self::TimeUnitChanged,
          &Self::TimeScaleChanged, &Self::KeepClockTimeChanged})
        connect(this, setting, this, &Self::RefreshRunRule);
    // The Date Time column's tooltip names the clock its times are read on.
    for (const Signal clock : {&Self::LocationChanged, &Self::StartDateTimeChanged, &Self::TimeScaleChanged})
        connect(this, clock, this, [this] { records_.SetDateTimeToolTip(QString::fromStdString(ClockText())); });
    // The signals report later changes only, so the first text is set by hand.
    records_.SetDateTimeToolTip(QString::fromStdString(ClockText()));
    // Connected last, so that when the notifier speaks, the handlers above have already brought
    // the run rule and the commands up to date.
    for (const Signal changed : std::initializer_list<Signal>{&Self::NameChanged,
                                                              &Self::IsDirtyChanged,
                                                              &Self::IsLockedChanged,
                                                              &Self::IsParametersDefinedChanged,
                                                              &Self::LocationChanged,
                                                              &Self::SelectedLocationChanged,
                                                              &Self::ZodiacSystemChanged,
                                                              &Self::CoordinateOriginChanged,
                                                              &Self::ReferencePlaneChanged,
                                                              &Self::StartDateTimeChanged,
                                                              &Self::EndDateTimeChanged,
                                                              &Self::StartTimeChanged,
                                                              &Self::IntervalChanged,
                                                              &Self::TimeUnitChanged,
                                                              &Self::TimeScaleChanged,
                                                              &Self::KeepClockTimeChanged,
                                                              &Self::IsRunningChanged,
                                                              &Self::IsRunCompleteChanged,
                                                              &Self::PercentCompleteChanged,
                                                              &Self::RunBlockChanged,
                                                              &Self::SelectedRecordChanged,
                                                              &Self::RecordCountChanged})
        connect(this, changed, &notifier_, &ChangeNotifier::Changed);
}

void EphemeridesStudyViewModelBase::NotifyGenerationStarted() {
    const EventArguments::GenerationStartedEventArgs args{study_->Id()};
    emit GenerationStarted(args);
}

void EphemeridesStudyViewModelBase::NotifyGenerationStopped() {
    const EventArguments::GenerationStoppedEventArgs args{study_->Id()};
    emit GenerationStopped(args);
}

// ---- background work --------------------------------------------------------

void EphemeridesStudyViewModelBase::PostToUi(std::function<void()> action) const { UiPoster()(std::move(action)); }

// Gives a function that can outlive this object: it holds the dispatcher and a guarded pointer,
// not the view model itself. A missing dispatcher is reported here, when the poster is made,
// rather than when something is first posted.
std::function<void(std::function<void()>)> EphemeridesStudyViewModelBase::UiPoster() const {
    auto dispatcher = services_->UiDispatcher();
    if (!dispatcher) throw InvalidOperationException("The study has no UI dispatcher to return to.");
    // Read on the UI thread only, where the view model dies.
    return [dispatcher = std::move(dispatcher),
            awaiting = QPointer<const QObject>(&awaiting_)](std::function<void()> action) {
        // The guard is tested when the action runs, not when it is posted, so an action queued
        // before destruction is dropped too.
        dispatcher->Post([awaiting, action = std::move(action)] {
            if (awaiting) action();
        });
    };
}

// Adapts plain work to the hand-off form by calling finish once the work returns. If the work
// throws, finish is not reached and the exception passes to the executor.
void EphemeridesStudyViewModelBase::RunInBackground(std::function<void()> work,
                                                    std::function<void(std::exception_ptr)> then) const {
    RunHandingOff(
        [work = std::move(work)](const AppServices::Core::BackgroundExecutor::Finish& finish) {
            work();
            finish(nullptr);
        },
        std::move(then));
}

void EphemeridesStudyViewModelBase::RunHandingOff(AppServices::Core::BackgroundExecutor::HandOffWork work,
                                                  std::function<void(std::exception_ptr)> then) const {
    const auto& executor = services_->BackgroundExecutor();
    if (!executor) throw InvalidOperationException("The study has no executor to run its work on.");
    // awaiting_ goes along as the object the completion belongs to; it is the same one that
    // UiPoster watches.
    executor->RunHandingOff(std::move(work), &awaiting_, std::move(then));
}

// ---- disposal -----------------------------------------------------------------

void EphemeridesStudyViewModelBase::Dispose() {
    // The selection part is disposed of first, while the own signals are still connected. The
    // disposed_ test keeps it to a single time.
    if (!disposed_) selection_->Dispose();
    // Stands before the early return, so a repeated Dispose releases again with the run's state at
    // that moment.
    export_->Release(run_->IsInFlight());
    // Nobody listens any more; the record just must not outlive the others.
    selectedRecord_.Value.reset();
    if (disposed_) return;
    // The study stops listening to itself, and the views and the workspace
    // hear of no more runs or planes.
    disconnect(this, nullptr, this, nullptr);
    // A null receiver means everyone, so outside listeners are cut off from these three signals as
    // well. The line before removes only the connections this object has to itself.
    disconnect(this, &EphemeridesStudyViewModelBase::ReferencePlaneChanged, nullptr, nullptr);
    disconnect(this, &EphemeridesStudyViewModelBase::GenerationStarted, nullptr, nullptr);
    disconnect(this, &EphemeridesStudyViewModelBase::GenerationStopped, nullptr, nullptr);
    // Comes after the disconnects, so a state change caused by abandoning the run no longer wakes
    // the handlers of this object.
    run_->Abandon();
    delete columnLayoutsScope_;
    // Reset so that a later FollowColumnLayouts or destruction does not meet a pointer to a
    // deleted object.
    columnLayoutsScope_ = nullptr;
    disposed_ = true;
}

}  // namespace Vantel::Controls::SwissEph::ViewModels
