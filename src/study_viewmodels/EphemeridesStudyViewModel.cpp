/*
 * Turns edits on an ephemerides study into changes of its model, and turns the model's state into
 * signals, commands and grid rows. A setter writes to the model, marks the study dirty and raises
 * its signal; the connections made at the end of construction then work out the run rule again and
 * tell the commands and the notifier. The settings, selection, run, export and events parts work
 * on the same model through a reference to this object, so it builds them in a fixed order, and
 * setters called back meanwhile meet null parts. Slow work leaves through the background executor
 * and comes back through the UI dispatcher, and both paths drop what arrives after the object is
 * gone. Disposal cuts the connections before it abandons the run.
 */
#include "study_viewmodels/EphemeridesStudyViewModel.h"

#include <QPointer>
#include <span>

#include "core/Exceptions.h"
#include "library/SlicedWork.h"
#include "records/AyanamsaAtStart.h"
#include "records/WallClockSteps.h"
#include "study_viewmodels/StudyClockText.h"

namespace Ulzo::StudyViewModels {

using namespace Ulzo::EphemerisEngine;
using ObjectModel::AsyncRelayCommand;
using ObjectModel::RelayCommand;

namespace {

// The pointer aims into the command's own parameter, so it is good only for the duration of that
// call.
const Ulzo::Records::Record* RecordOf(const std::optional<Ulzo::Records::Record>& parameter) {
    return parameter ? &*parameter : nullptr;
}

// Both the UTC and the local time take part, as do the type and the cells: two rows of the same
// moment with different metrics count as different.
bool SameRecord(const Ulzo::Records::Record& a, const Ulzo::Records::Record& b) {
    return a.DateTimeUtc() == b.DateTimeUtc() && a.DateTime() == b.DateTime() && a.Type() == b.Type() &&
           a.RecordMetrics() == b.RecordMetrics();
}

// Runs in the base initializer, before a member initializer reads through study_, so a null study
// ends in an exception and not in a null dereference.
std::shared_ptr<Ulzo::Records::IStudy> AsStudy(const std::shared_ptr<Ulzo::Records::EphemeridesStudy>& study) {
    if (!study) throw Core::ArgumentException("generatorStudy");
    return study;
}

}  // namespace

// The base takes its copy of the pointer before study is moved into study_, and location_ is made
// from study_, so the order of the members' declarations matters here. A study without a location
// leaves location_ null.
EphemeridesStudyViewModel::EphemeridesStudyViewModel(
    std::shared_ptr<Ulzo::Records::EphemeridesStudy> study, const std::shared_ptr<ViewModelServices>& services,
    std::optional<EphemerisEngine::CoordinateOrigin> fixedCoordinateOrigin)
    : StudyViewModel(AsStudy(study)),
      study_(std::move(study)),
      services_(services ? services->EphemerisServices() : nullptr),
      location_(study_->Location ? std::make_shared<EphemerisEngine::Location>(*study_->Location) : nullptr),
      dataGridLayout_(std::make_shared<Ulzo::StudyLayouts::DataGridLayout>()) {
    // This also covers a null services argument, which left services_ null above; past this line
    // services can be dereferenced.
    if (!services_) throw Core::ArgumentException("services");
    // The model rebuilds its body table when the kind of origin changes.
    if (fixedCoordinateOrigin) study_->SetCoordinateOrigin(*fixedCoordinateOrigin);
    // SetInterval compares with this copy and not with the model, so it has to start out equal to
    // it.
    interval_ = study_->Interval;

    // settings_ stays null until the part's constructor returns. Setters that the part calls back
    // meanwhile write the model but skip the refresh of a dropdown that is not ready, and
    // CoordinateOrigin() answers from the model.
    settings_ = std::make_unique<StudySettingsPart>(*this, *services_, services->Capabilities(), fixedCoordinateOrigin);
    run_ = std::make_unique<StudyRunPart>(*this, services->AvailableMemory());
    export_ = std::make_unique<StudyExportPart>(*this, services->RecordsExporterService(), services->ExportSettings());

    // The command hands its completion on to the run, which may end long after this lambda has
    // returned.
    generateCmd_ = AsyncRelayCommand::WithCompletion([this](Completion done) { run_->Generate(std::move(done)); },
                                                     [this] { return CanExecuteGenerateCmd(); });
    // Cancelling is possible only while IsRunning() holds, which is when Generate is refused.
    cancelGenerationCmd_ = std::make_unique<RelayCommand>([this] { run_->Cancel(); }, [this] { return IsRunning(); });
    exportToCsvCmd_ = ExportCommand::WithCompletion(
        [this](const ExportColumns& columns, Completion done) { export_->ExportToCsv(columns, std::move(done)); },
        [this](const ExportColumns&) { return IsRunComplete() && !IsWorkspaceLocked(); });
    // Runs until the question is answered, so it is not asked twice.
    unlockStudyCmd_ =
        AsyncRelayCommand::WithCompletion([this](Completion done) { run_->Unlock(std::move(done)); },
                                          [this] { return IsLocked() && !IsRunning() && !IsWorkspaceLocked(); });
    using Parameter = std::optional<Record>;
    // Both copy commands share one rule: the run is complete and a record was passed. An absent
    // parameter becomes null and disables them.
    copyRecordDateCmd_ = std::make_unique<RecordCommand>(
        [this](const Parameter& p) { export_->CopyRecordDate(RecordOf(p)); },
        [this](const Parameter& p) { return CanExecuteCopyRecordDateCmd(RecordOf(p)); });
    copyRecordDateTimeCmd_ = std::make_unique<RecordCommand>(
        [this](const Parameter& p) { export_->CopyRecordDateTime(RecordOf(p)); },
        [this](const Parameter& p) { return CanExecuteCopyRecordDateCmd(RecordOf(p)); });
    // Needs only the layout made in the initializer list. SetDataGridLayout calls it again for
    // each new layout.
    FollowColumnLayouts();

    if (!study_->Records.empty()) {
        // A study saved with its records opens as it was left: run and locked.
        InitializeIsLocked(true);
        // Written to the field directly, without a signal: the study's own handlers are connected
        // further down, and the commands read the flag when asked.
        isRunComplete_ = true;
        TakeInOpenedRecords();
    }

    // The selection and the events must exist before ConnectOwnSignals, which connects to the
    // events object and whose handlers use the selection.
    selection_ = std::make_unique<StudySelectionPart>(*this, *services);
    events_ = std::make_unique<StudyEventsViewModel>(*this);
    // For construction, when nobody listens yet.
    runBlock_ = RunBlocked();
    // The two always say the same thing: no block means the parameters are defined. RefreshRunRule
    // keeps them so later.
    InitializeIsParametersDefined(!runBlock_);
    settings_->PlannedRecords().Refresh();
    // Comes before Activate, so that what the selection changes from there on already reaches the
    // run rule, the commands and the notifier.
    ConnectOwnSignals();
    selection_->Activate();
    settings_->OfferCoordinateOrigins();
}

// Copies the model's records into the grid's list in slices, so that a large study does not hold
// up the UI thread. The record count shown is updated at the end.
void EphemeridesStudyViewModel::TakeInOpenedRecords() {
    const std::size_t count = study_->Records.size();
    // With 50,000 records the batch is the whole study and one slice does it. With 50,001 the
    // batch is 8,192, which makes seven slices, the last of 849 records.
    const std::size_t batch = count <= TakenInAtOnce ? count : OpenedRecordsPerTurn;
    // Shared by the two lambdas below: the one that appends notes how far it came, the one that
    // checks compares the grid with it.
    auto taken = std::make_shared<std::size_t>(0);
    Library::SlicedWork::Start(
        count, UiPoster(),
        [this, taken](std::size_t first, std::size_t end) {
            // Each slice covers the records from first up to, but not including, end. The span
            // looks into the model's vector, so it is made anew per slice and not kept between
            // turns.
            records_.AppendRecords(std::span(study_->Records).subspan(first, end - first));
            *taken = end;
        },
        // Cleared meanwhile (unlocked, or run again): the rest is not wanted.
        [this, count, taken] { return study_->Records.size() == count && records_.Count() == *taken; },
        [this](bool) { UpdateStats(); }, std::chrono::nanoseconds::zero(), batch);
}

// The run is told to stop while the parts and the model still exist. What it posts afterwards is
// dropped, because awaiting_ dies with this object.
EphemeridesStudyViewModel::~EphemeridesStudyViewModel() { run_->Cancel(); }

// ---- settings -------------------------------------------------------------

const EphemerisEngine::Location& EphemeridesStudyViewModel::Location() const {
    // A study stored without a location shows none until one is chosen.
    static const EphemerisEngine::Location none("", "", 0, 0, 0);
    // The reference to a real location lasts only as long as that object; SetLocation may replace
    // it, so callers that keep it should hold CurrentLocationObject() instead.
    return location_ ? *location_ : none;
}

void EphemeridesStudyViewModel::SetLocation(LocationPtr value) {
    // The model cannot hold "no location"; a dropdown that clears its
    // selection leaves the study's place alone.
    if (!value) return;
    if (WriteThrough<LocationPtr>([this] { return location_; },
                                  [this](const LocationPtr& v) {
                                      // The model gets the values and location_ gets the object
                                      // itself. They are written together, so a saved study and
                                      // the place on screen agree.
                                      study_->Location = *v;
                                      location_ = v;
                                  },
                                  value, this, &EphemeridesStudyViewModel::LocationChanged))
        MarkDirty();
}

void EphemeridesStudyViewModel::SetSelectedLocation(LocationPtr value) {
    // Passed on only when the selection really changed. Clearing it empties selectedLocation_ but
    // leaves the study's location, and choosing the same object again does nothing.
    if (ObjectModel::AssignProperty(this, selectedLocation_, value,
                                    &EphemeridesStudyViewModel::SelectedLocationChanged) &&
        value)
        SetLocation(std::move(value));
}

EphemerisEngine::ZodiacSystem EphemeridesStudyViewModel::ZodiacSystem() const { return study_->ZodiacSystem; }

void EphemeridesStudyViewModel::SetZodiacSystem(EphemerisEngine::ZodiacSystem value) {
    // The model's own field is handed over for writing, so there is no second copy to keep in
    // step. An equal value returns false, and the study is then neither refreshed nor marked
    // dirty. The setters below that use AssignProperty on the model work the same way.
    if (!ObjectModel::AssignProperty(this, study_->ZodiacSystem, value,
                                     &EphemeridesStudyViewModel::ZodiacSystemChanged))
        return;
    if (settings_) settings_->RefreshZodiacSystem();
    MarkDirty();
}

EphemerisEngine::CoordinateOrigin EphemeridesStudyViewModel::CoordinateOrigin() const {
    // The two branches differ in type, so this makes a temporary optional; binding it to a const
    // reference keeps it alive to the end of the function.
    const auto& fixed = settings_ ? settings_->FixedCoordinateOrigin() : std::nullopt;
    return fixed ? *fixed : study_->CoordinateOrigin();
}

// Only an origin that brings another body table rebuilds the rows; the
// study kinds of this application fix their origin and never get here.
void EphemeridesStudyViewModel::SetCoordinateOrigin(EphemerisEngine::CoordinateOrigin value) {
    // settings_ is tested first because FixedCoordinateOrigin() reads through it.
    if (!settings_ || FixedCoordinateOrigin()) return;
    // Tables are told apart by address. A change between two origins that share a table and are
    // both not heliocentric keeps the body rows; a step into or out of heliocentric rebuilds them
    // even if the address stays the same.
    const auto* tableBefore = &study_->EphemerisBodies();
    const bool heliocentricBefore = study_->CoordinateOrigin() == CoordinateOrigin::Heliocentric;
    if (WriteThrough<EphemerisEngine::CoordinateOrigin>(
            [this] { return study_->CoordinateOrigin(); },
            [this](EphemerisEngine::CoordinateOrigin v) { study_->SetCoordinateOrigin(v); }, value, this,
            &EphemeridesStudyViewModel::CoordinateOriginChanged)) {
        if (settings_) settings_->RefreshCoordinateOrigin();
        MarkDirty();
    }
    const bool heliocentricNow = study_->CoordinateOrigin() == CoordinateOrigin::Heliocentric;
    // selection_ is null while the constructor builds the settings part; the selection is created
    // later, from the origin then in the model.
    if (selection_ && (heliocentricBefore != heliocentricNow || tableBefore != &study_->EphemerisBodies()))
        selection_->PopulateSelectableBodies();
}

EphemerisEngine::ReferencePlane EphemeridesStudyViewModel::ReferencePlane() const { return study_->ReferencePlane; }

void EphemeridesStudyViewModel::SetReferencePlane(EphemerisEngine::ReferencePlane value) {
    // Written out by hand so that the signal comes last: its listeners find the dropdown refreshed
    // and the study already marked dirty.
    if (study_->ReferencePlane == value) return;
    study_->ReferencePlane = value;
    if (settings_) settings_->RefreshReferencePlane();
    MarkDirty();
    emit ReferencePlaneChanged();
}

LocalDateTime EphemeridesStudyViewModel::StartDateTime() const { return study_->StartDateTime; }

void EphemeridesStudyViewModel::SetStartDateTime(LocalDateTime value) {
    if (ObjectModel::AssignProperty(this, study_->StartDateTime, value,
                                    &EphemeridesStudyViewModel::StartDateTimeChanged))
        MarkDirty();
}

LocalDateTime EphemeridesStudyViewModel::EndDateTime() const { return study_->EndDateTime; }

void EphemeridesStudyViewModel::SetEndDateTime(LocalDateTime value) {
    if (ObjectModel::AssignProperty(this, study_->EndDateTime, value, &EphemeridesStudyViewModel::EndDateTimeChanged))
        MarkDirty();
}

Ticks EphemeridesStudyViewModel::StartTime() const { return study_->StartTime; }

void EphemeridesStudyViewModel::SetStartTime(Ticks value) {
    if (ObjectModel::AssignProperty(this, study_->StartTime, value, &EphemeridesStudyViewModel::StartTimeChanged))
        MarkDirty();
}

void EphemeridesStudyViewModel::SetInterval(int value) {
    // Both copies are written before the signal, so a listener reads the new interval from either.
    if (interval_ == value) return;
    interval_ = value;
    study_->Interval = value;
    emit IntervalChanged();
    MarkDirty();
}

EphemerisEngine::TimeUnit EphemeridesStudyViewModel::TimeUnit() const { return study_->TimeUnit; }

void EphemeridesStudyViewModel::SetTimeUnit(EphemerisEngine::TimeUnit value) {
    if (!ObjectModel::AssignProperty(this, study_->TimeUnit, value, &EphemeridesStudyViewModel::TimeUnitChanged))
        return;
    // Not while the settings part builds its dropdowns and seeds the unit.
    if (settings_) settings_->RefreshTimeUnit();
    MarkDirty();
}

void EphemeridesStudyViewModel::SetTimeScale(EphemerisEngine::TimeScale value) {
    if (!ObjectModel::AssignProperty(this, study_->TimeScale, value, &EphemeridesStudyViewModel::TimeScaleChanged))
        return;
    if (settings_) settings_->RefreshTimeScale();
    // The Julian day column's header names the scale.
    if (study_->TimeColumns.JulianDay) emit RecordColumnsChanged();
    MarkDirty();
}

void EphemeridesStudyViewModel::SetKeepClockTime(bool value) {
    if (ObjectModel::AssignProperty(this, study_->KeepClockTime, value,
                                    &EphemeridesStudyViewModel::KeepClockTimeChanged))
        MarkDirty();
}

void EphemeridesStudyViewModel::SetTimeColumns(const Ulzo::Records::TimeColumns& value) {
    if (!ObjectModel::AssignProperty(this, study_->TimeColumns, value, &EphemeridesStudyViewModel::TimeColumnsChanged))
        return;
    // Raised for any change of the time columns, since the grid has to build its columns again,
    // whichever of them was switched.
    emit RecordColumnsChanged();
    MarkDirty();
}

void EphemeridesStudyViewModel::SetChartReferenceLines(std::vector<double> value) {
    // Reference lines only touch the chart. Their signal is in none of the lists in
    // ConnectOwnSignals, so a change marks the study dirty without working out the run rule again.
    if (ObjectModel::AssignProperty(this, study_->ChartReferenceLines, std::move(value),
                                    &EphemeridesStudyViewModel::ChartReferenceLinesChanged))
        MarkDirty();
}

bool EphemeridesStudyViewModel::KeepClockTimeApplies() const {
    // Both must hold: the times are read on the local clock, and the unit is one that
    // WallClockSteps accepts.
    return study_->TimeScale == EphemerisEngine::TimeScale::Local &&
           Ulzo::Records::WallClockSteps::Applies(study_->TimeUnit);
}

std::optional<double> EphemeridesStudyViewModel::AyanamsaAtStart() const {
    try {
        return Ulzo::Records::AyanamsaDegreesAtStart(*study_);
    } catch (const std::exception&) {
        // A start the zone cannot place, or a date the library refuses: the
        // panel shows no value rather than a wrong one.
        return std::nullopt;
    }
}

std::string EphemeridesStudyViewModel::ClockText() const {
    return StudyClockText(Location(), study_->StartDateTime, study_->TimeScale);
}

Ulzo::Presets::IPresetManager<Ulzo::Presets::EphemerisPreset>& EphemeridesStudyViewModel::EphemerisPresetManager() {
    return *services_->EphemerisPresetManager();
}

void EphemeridesStudyViewModel::ApplyEphemerisPreset(const EphemerisPresetPtr& preset) {
    // The values go through the same selections a user would make, so each change raises its
    // signals and marks the study dirty. A preset without a location clears the selected location
    // but leaves the study's own.
    if (!preset) return;
    SetSelectedLocation(preset->Location());
    ZodiacSystemChoice().TrySelect(preset->ZodiacSystem());
    CoordinateOriginChoice().TrySelect(preset->CoordinateOrigin());
    ReferencePlaneChoice().TrySelect(preset->ReferencePlane());
}

void EphemeridesStudyViewModel::RefreshRunRule() {
    // The reason goes first, so whoever reacts to the run rule reads it new.
    const auto block = RunBlocked();
    ObjectModel::AssignProperty(this, runBlock_, block, &EphemeridesStudyViewModel::RunBlockChanged);
    SetIsParametersDefined(!block);
    // Refreshed even when the block stays the same: moving the end date from one valid day to
    // another keeps the run allowed but can change the number of planned records.
    settings_->PlannedRecords().Refresh();
}

// ---- run state and records ----------------------------------------------------

void EphemeridesStudyViewModel::SetIsRunning(bool value) {
    // This and the setters of run state that follow do not mark the study dirty: progress is no
    // edit.
    ObjectModel::AssignProperty(this, isRunning_, value, &EphemeridesStudyViewModel::IsRunningChanged);
}

void EphemeridesStudyViewModel::SetIsRunComplete(bool value) {
    ObjectModel::AssignProperty(this, isRunComplete_, value, &EphemeridesStudyViewModel::IsRunCompleteChanged);
}

void EphemeridesStudyViewModel::SetPercentComplete(int value) {
    ObjectModel::AssignProperty(this, percentComplete_, value, &EphemeridesStudyViewModel::PercentCompleteChanged);
}

void EphemeridesStudyViewModel::SetSelectedRecord(std::optional<Record> value) {
    // To clear the selection on purpose, the grid's records have to be emptied first; until then
    // an empty value is ignored.
    if (!records_.Empty() && !value) return;
    // The wrapper supplies the equality that AssignProperty needs, so choosing an equal row raises
    // no signal.
    ObjectModel::AssignProperty(this, selectedRecord_, RecordSelection{std::move(value)},
                                &EphemeridesStudyViewModel::SelectedRecordChanged);
}

bool EphemeridesStudyViewModel::RecordSelection::operator==(const RecordSelection& other) const {
    // Two empty selections are equal; an empty one and a record are not. Past this line both are
    // filled or both are empty.
    if (Value.has_value() != other.Value.has_value()) return false;
    return !Value || SameRecord(*Value, *other.Value);
}

void EphemeridesStudyViewModel::SetRecordCount(std::string value) {
    ObjectModel::AssignProperty(this, recordCount_, std::move(value), &EphemeridesStudyViewModel::RecordCountChanged);
}

void EphemeridesStudyViewModel::UpdateStats(std::function<void()> then) {
    // The count is read when the posted action runs, not when it is posted, so rows added in
    // between are included. If the view model is gone by then, neither the count nor then runs.
    PostToUi([this, then = std::move(then)] {
        SetRecordCount(FormatRecordCount(records_.Count()));
        if (then) then();
    });
}

// ---- column layout --------------------------------------------------------

void EphemeridesStudyViewModel::SetDataGridLayout(LayoutPtr value) {
    // A null layout is refused because dataGridLayout_ is dereferenced without a check in
    // FollowColumnLayouts.
    if (!value || value == dataGridLayout_) return;
    dataGridLayout_ = std::move(value);
    FollowColumnLayouts();
}

void EphemeridesStudyViewModel::FollowColumnLayouts() {
    // Deleting the scope object ends the connection to the previous layout; otherwise edits of a
    // layout no longer shown would still mark this study dirty. On the first call it is null,
    // which delete allows.
    delete columnLayoutsScope_;
    columnLayoutsScope_ = new QObject(this);
    connect(&dataGridLayout_->ColumnLayouts(), &Ulzo::StudyLayouts::ColumnLayoutList::Changed, columnLayoutsScope_,
            [this] { MarkDirty(); });
}

// ---- signals ------------------------------------------------------------------

// The commands follow the state flags; every setting re-evaluates whether
// the study can run; the views behind the interfaces hear of any change.
void EphemeridesStudyViewModel::ConnectOwnSignals() {
    using Self = EphemeridesStudyViewModel;
    using Signal = void (Self::*)();
    // Each handler notifies the commands whose condition reads the flag that changed. Generate
    // reads three flags and so appears in three handlers; a condition added to a command needs its
    // signal added here too.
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
    // Export and both copy commands need a complete run.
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
    // Qt calls slots in the order they were connected. This comes before the loop below, so the
    // metric selection has followed the plane when the run rule is worked out again.
    connect(this, &Self::ReferencePlaneChanged, this, [this] { selection_->FollowReferencePlane(); });
    for (const Signal setting :
         {&Self::LocationChanged, &Self::SelectedLocationChanged, &Self::ZodiacSystemChanged,
          &Self::CoordinateOriginChanged, &Self::ReferencePlaneChanged, &Self::StartDateTimeChanged,
          &Self::EndDateTimeChanged, &Self::StartTimeChanged, &Self::IntervalChanged, &Self::TimeUnitChanged,
          &Self::TimeScaleChanged, &Self::KeepClockTimeChanged, &Self::TimeColumnsChanged})
        connect(this, setting, this, &Self::RefreshRunRule);
    // The Date Time column's tooltip names the clock its times are read on.
    for (const Signal clock : {&Self::LocationChanged, &Self::StartDateTimeChanged, &Self::TimeScaleChanged})
        connect(this, clock, this, [this] { records_.SetDateTimeToolTip(QString::fromStdString(ClockText())); });
    // The signals above report changes only, so the first tooltip is set by hand.
    records_.SetDateTimeToolTip(QString::fromStdString(ClockText()));
    // Events found in a frame the study has left go; the list follows its clock and format.
    for (const Signal setting : {&Self::LocationChanged, &Self::ZodiacSystemChanged, &Self::CoordinateOriginChanged,
                                 &Self::ReferencePlaneChanged, &Self::StartDateTimeChanged, &Self::EndDateTimeChanged,
                                 &Self::StartTimeChanged, &Self::TimeScaleChanged, &Self::RecordColumnsChanged})
        connect(this, setting, events_.get(), &StudyEventsViewModel::FollowStudySettings);
    // These two signals come from the settings part's format object and not from this one, hence a
    // loop of their own.
    for (const auto setting :
         {&AyanamsaAndFormatSettings::AyanamsaChanged, &AyanamsaAndFormatSettings::CellFormatChanged})
        connect(&settings_->AyanamsaAndFormat(), setting, events_.get(), &StudyEventsViewModel::FollowStudySettings);
    // Connected last, so for a given signal the run rule and the commands are up to date before
    // the notifier reports the change.
    for (const Signal changed :
         std::initializer_list<Signal>{&Self::NameChanged,           &Self::IsDirtyChanged,
                                       &Self::IsLockedChanged,       &Self::IsParametersDefinedChanged,
                                       &Self::LocationChanged,       &Self::SelectedLocationChanged,
                                       &Self::ZodiacSystemChanged,   &Self::CoordinateOriginChanged,
                                       &Self::ReferencePlaneChanged, &Self::StartDateTimeChanged,
                                       &Self::EndDateTimeChanged,    &Self::StartTimeChanged,
                                       &Self::IntervalChanged,       &Self::TimeUnitChanged,
                                       &Self::TimeScaleChanged,      &Self::KeepClockTimeChanged,
                                       &Self::TimeColumnsChanged,    &Self::IsRunningChanged,
                                       &Self::IsRunCompleteChanged,  &Self::PercentCompleteChanged,
                                       &Self::RunBlockChanged,       &Self::SelectedRecordChanged,
                                       &Self::RecordCountChanged})
        connect(this, changed, &notifier_, &ChangeNotifier::Changed);
}

void EphemeridesStudyViewModel::NotifyGenerationStarted() {
    const GenerationStartedEventArgs args{study_->Id()};
    emit GenerationStarted(args);
}

void EphemeridesStudyViewModel::NotifyGenerationStopped() {
    const GenerationStoppedEventArgs args{study_->Id()};
    emit GenerationStopped(args);
}

// ---- background work --------------------------------------------------------

void EphemeridesStudyViewModel::PostToUi(std::function<void()> action) const { UiPoster()(std::move(action)); }

std::function<void(std::function<void()>)> EphemeridesStudyViewModel::UiPoster() const {
    // Fetched when the poster is made and held by it, so a missing dispatcher shows at once on the
    // calling thread, and the function can be called later without this object.
    auto dispatcher = services_->UiDispatcher();
    if (!dispatcher) throw Core::InvalidOperationException("The study has no UI dispatcher to return to.");
    // Read on the UI thread only, where the view model dies.
    return [dispatcher = std::move(dispatcher),
            awaiting = QPointer<const QObject>(&awaiting_)](std::function<void()> action) {
        // An action may itself hold a pointer to this view model, so it runs only while awaiting
        // is still set. If a worker posts and the view model is destroyed before the UI thread
        // gets there, the QPointer is null and the action is dropped.
        dispatcher->Post([awaiting, action = std::move(action)] {
            if (awaiting) action();
        });
    };
}

void EphemeridesStudyViewModel::RunInBackground(std::function<void()> work,
                                                std::function<void(std::exception_ptr)> then) const {
    RunHandingOff(
        [work = std::move(work)](const Ulzo::Services::BackgroundExecutor::Finish& finish) {
            // Reaching finish means success, hence the null error. If work throws, finish is
            // skipped and the exception leaves the lambda for the executor, which hands it to
            // then.
            work();
            finish(nullptr);
        },
        std::move(then));
}

void EphemeridesStudyViewModel::RunHandingOff(Ulzo::Services::BackgroundExecutor::HandOffWork work,
                                              std::function<void(std::exception_ptr)> then) const {
    const auto& executor = services_->BackgroundExecutor();
    if (!executor) throw Core::InvalidOperationException("The study has no executor to run its work on.");
    // awaiting_ is the object whose life decides whether then is still called.
    executor->RunHandingOff(std::move(work), &awaiting_, std::move(then));
}

// ---- disposal -----------------------------------------------------------------

void EphemeridesStudyViewModel::Dispose() {
    if (!disposed_) selection_->Dispose();
    // Asked before Abandon below, so the release knows whether a run is still at work on the
    // records. This step and the reset of the selected record are repeated on a second call; the
    // rest happens once.
    export_->Release(run_->IsInFlight());
    // Nobody listens any more; the record just must not outlive the others.
    selectedRecord_.Value.reset();
    if (disposed_) return;
    // The study stops listening to itself, and the views and the workspace
    // hear of no more runs or planes.
    disconnect(this, nullptr, this, nullptr);
    disconnect(this, &EphemeridesStudyViewModel::ReferencePlaneChanged, nullptr, nullptr);
    disconnect(this, &EphemeridesStudyViewModel::GenerationStarted, nullptr, nullptr);
    disconnect(this, &EphemeridesStudyViewModel::GenerationStopped, nullptr, nullptr);
    // Comes after the signals are cut, so a run that stops because of it is reported to nobody.
    run_->Abandon();
    events_->Abandon();
    delete columnLayoutsScope_;
    // The scope is deleted by hand although this object is its parent. Without the null, a later
    // FollowColumnLayouts would delete it twice.
    columnLayoutsScope_ = nullptr;
    disposed_ = true;
}

}  // namespace Ulzo::StudyViewModels
