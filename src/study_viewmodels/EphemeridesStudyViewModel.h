#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Cancellation.h"
#include "event_lists/StudyEventsHolder.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"
#include "records/Record.h"
#include "records/RecordsExporterService.h"
#include "study_layouts/IDataGridLayoutHolder.h"
#include "study_viewmodels/GenerationEventArgs.h"
#include "study_viewmodels/IEphemerisStudySettingsViewModel.h"
#include "study_viewmodels/IStudyResultsViewModel.h"
#include "study_viewmodels/RecordsTableModel.h"
#include "study_viewmodels/RunBlock.h"
#include "study_viewmodels/StudyEventsViewModel.h"
#include "study_viewmodels/StudyExportPart.h"
#include "study_viewmodels/StudyRunPart.h"
#include "study_viewmodels/StudySelectionPart.h"
#include "study_viewmodels/StudySettingsPart.h"
#include "study_viewmodels/StudyViewModel.h"
#include "study_viewmodels/ViewModelServices.h"

namespace Ulzo::StudyViewModels {

// An ephemerides study on screen: its settings (written straight into the
// model, so the model is always what gets saved), the records the grid
// shows, the run state and the commands. The properties and their signals
// live here, where the views bind; the work is done by four parts it owns:
// the settings (choices, presets, the rule that decides whether it can run),
// the body and metric selection, the run, and the records' release and
// export. The concrete study kinds derive from it and fix their origin.
// Lives on the UI thread.
class EphemeridesStudyViewModel : public StudyViewModel,
                                  public Ulzo::StudyViewModels::IStudyResultsViewModel,
                                  public IEphemerisStudySettingsViewModel,
                                  public Ulzo::StudyLayouts::IDataGridLayoutHolder,
                                  public Ulzo::EventLists::IStudyEventsHolder {
    Q_OBJECT
    Q_PROPERTY(Ulzo::EphemerisEngine::Location Location READ Location NOTIFY LocationChanged)
    Q_PROPERTY(
        LocationPtr SelectedLocation READ SelectedLocation WRITE SetSelectedLocation NOTIFY SelectedLocationChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::ZodiacSystem ZodiacSystem READ ZodiacSystem WRITE SetZodiacSystem NOTIFY
                   ZodiacSystemChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::CoordinateOrigin CoordinateOrigin READ CoordinateOrigin WRITE SetCoordinateOrigin
                   NOTIFY CoordinateOriginChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::ReferencePlane ReferencePlane READ ReferencePlane WRITE SetReferencePlane NOTIFY
                   ReferencePlaneChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::LocalDateTime StartDateTime READ StartDateTime WRITE SetStartDateTime NOTIFY
                   StartDateTimeChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::LocalDateTime EndDateTime READ EndDateTime WRITE SetEndDateTime NOTIFY
                   EndDateTimeChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::Ticks StartTime READ StartTime WRITE SetStartTime NOTIFY StartTimeChanged)
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval NOTIFY IntervalChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::TimeUnit TimeUnit READ TimeUnit WRITE SetTimeUnit NOTIFY TimeUnitChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::TimeScale TimeScale READ TimeScale WRITE SetTimeScale NOTIFY TimeScaleChanged)
    Q_PROPERTY(bool KeepClockTime READ KeepClockTime WRITE SetKeepClockTime NOTIFY KeepClockTimeChanged)
    Q_PROPERTY(
        Ulzo::Records::TimeColumns TimeColumns READ TimeColumnsValue WRITE SetTimeColumns NOTIFY TimeColumnsChanged)
    Q_PROPERTY(std::vector<double> ChartReferenceLines READ ChartReferenceLines WRITE SetChartReferenceLines NOTIFY
                   ChartReferenceLinesChanged)
    Q_PROPERTY(bool IsRunning READ IsRunning WRITE SetIsRunning NOTIFY IsRunningChanged)
    Q_PROPERTY(bool IsRunComplete READ IsRunComplete WRITE SetIsRunComplete NOTIFY IsRunCompleteChanged)
    Q_PROPERTY(int PercentComplete READ PercentComplete WRITE SetPercentComplete NOTIFY PercentCompleteChanged)
    Q_PROPERTY(std::optional<RunBlock> RunBlock READ CurrentRunBlock NOTIFY RunBlockChanged)
    Q_PROPERTY(std::optional<Ulzo::Records::Record> SelectedRecord READ SelectedRecord WRITE SetSelectedRecord NOTIFY
                   SelectedRecordChanged)
    Q_PROPERTY(std::string RecordCount READ RecordCount WRITE SetRecordCount NOTIFY RecordCountChanged)

public:
    using Completion = ObjectModel::AsyncRelayCommand::Completion;
    using ExportColumns = std::vector<Ulzo::Records::ExportColumn>;
    using EphemerisPresetPtr = std::shared_ptr<Ulzo::Presets::EphemerisPreset>;
    using LayoutPtr = std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout>;
    using Record = Ulzo::Records::Record;
    using MetricRows = StudySelectionPart::MetricRows;
    using MetricFacet = StudySelectionPart::MetricFacet;

    EphemeridesStudyViewModel(std::shared_ptr<Ulzo::Records::EphemeridesStudy> study,
                              const std::shared_ptr<ViewModelServices>& services,
                              std::optional<EphemerisEngine::CoordinateOrigin> fixedCoordinateOrigin);
    ~EphemeridesStudyViewModel() override;

    // ---- settings ----------------------------------------------------------
    // A location is one object, told apart from another by identity alone:
    // the study holds its own object (the one written last, or, until then,
    // one made from the model's place when the study was built) and the model
    // keeps the same values for running and saving.
    const EphemerisEngine::Location& Location() const override;
    void SetLocation(LocationPtr value);
    // The object Location() reads; a preset captured from the study holds it.
    const LocationPtr& CurrentLocationObject() const { return location_; }
    const LocationPtr& SelectedLocation() const override { return selectedLocation_; }
    void SetSelectedLocation(LocationPtr value) override;
    LocationCollection& Locations() override { return settings_->Locations(); }
    EphemerisEngine::ZodiacSystem ZodiacSystem() const;
    void SetZodiacSystem(EphemerisEngine::ZodiacSystem value);
    // A fixed origin wins over the model's and refuses writes.
    EphemerisEngine::CoordinateOrigin CoordinateOrigin() const;
    void SetCoordinateOrigin(EphemerisEngine::CoordinateOrigin value);
    const std::optional<EphemerisEngine::CoordinateOrigin>& FixedCoordinateOrigin() const {
        return settings_->FixedCoordinateOrigin();
    }
    EphemerisEngine::ReferencePlane ReferencePlane() const;
    void SetReferencePlane(EphemerisEngine::ReferencePlane value);
    EphemerisEngine::LocalDateTime StartDateTime() const override;
    void SetStartDateTime(EphemerisEngine::LocalDateTime value) override;
    EphemerisEngine::LocalDateTime EndDateTime() const override;
    void SetEndDateTime(EphemerisEngine::LocalDateTime value) override;
    EphemerisEngine::Ticks StartTime() const override;
    void SetStartTime(EphemerisEngine::Ticks value) override;
    int Interval() const override { return interval_; }
    void SetInterval(int value) override;
    EphemerisEngine::TimeUnit TimeUnit() const;
    void SetTimeUnit(EphemerisEngine::TimeUnit value);
    EphemerisEngine::TimeScale TimeScale() const { return study_->TimeScale; }
    void SetTimeScale(EphemerisEngine::TimeScale value);
    bool KeepClockTime() const override { return study_->KeepClockTime; }
    void SetKeepClockTime(bool value) override;
    bool KeepClockTimeApplies() const override;
    const Ulzo::Records::TimeColumns* TimeColumns() const override { return &study_->TimeColumns; }
    Ulzo::Records::TimeColumns TimeColumnsValue() const { return study_->TimeColumns; }
    // The grid's columns follow, as they do a change of bodies.
    void SetTimeColumns(const Ulzo::Records::TimeColumns& value) override;
    // Degrees the Chart tab draws across its longitudes; saved with the study.
    const std::vector<double>& ChartReferenceLines() const { return study_->ChartReferenceLines; }
    void SetChartReferenceLines(std::vector<double> value);
    // The study's bodies, in the order of their cells.
    const std::vector<EphemerisEngine::Body>& StudyBodies() const { return study_->Bodies; }
    std::string ClockText() const override;
    std::optional<double> AyanamsaAtStart() const override;

    EnumChoiceFacet<EphemerisEngine::ZodiacSystem>& ZodiacSystemChoice() override {
        return settings_->ZodiacSystemChoice();
    }
    EnumChoiceFacet<EphemerisEngine::CoordinateOrigin>& CoordinateOriginChoice() override {
        return settings_->CoordinateOriginChoice();
    }
    EnumChoiceFacet<EphemerisEngine::ReferencePlane>& ReferencePlaneChoice() override {
        return settings_->ReferencePlaneChoice();
    }
    EnumChoiceFacet<EphemerisEngine::TimeUnit>& TimeUnitChoice() override { return settings_->TimeUnitChoice(); }
    EnumChoiceFacet<EphemerisEngine::TimeScale>* TimeScaleChoice() override { return &settings_->TimeScaleChoice(); }
    Ulzo::Presets::IPresetManager<Ulzo::Presets::EphemerisPreset>& EphemerisPresetManager() override;
    Ulzo::Presets::IPresetCommands& EphemerisPresetCommands() override { return settings_->PresetCommands(); }
    // Applies what the study offers of the preset; an origin the study does
    // not offer is skipped.
    void ApplyEphemerisPreset(const EphemerisPresetPtr& preset);
    // The origins the origin facet offers.
    std::vector<EphemerisEngine::CoordinateOrigin> GetCoordinateOrigins() const {
        return settings_->CoordinateOrigins();
    }

    // Whether a run could start from the current settings.
    bool ParametersAreDefined() const { return !RunBlocked(); }
    // The first setting that keeps the study from running, in the order the
    // settings are read: the dates, the interval, the bodies, then the
    // metrics; location, time unit and lock state take no part.
    std::optional<RunBlock> RunBlocked() const { return settings_->RunBlocked(); }
    // As last worked out, so views can show it; raised as RunBlockChanged.
    std::optional<RunBlock> CurrentRunBlock() const override { return runBlock_; }
    std::string RunBlockedReason() const override { return runBlock_ ? runBlock_->Reason : std::string(); }

    // ---- body and metric selection -----------------------------------------
    StudySelection::BodySelectionFacet& Bodies() { return selection_->Bodies(); }
    MetricFacet& Metrics() { return selection_->Metrics(); }
    // Whether the metric of that record column is shown checked.
    bool IsMetricTypeSelected(Ulzo::Records::RecordMetricType type) const {
        return selection_->IsMetricTypeSelected(type);
    }
    // Whether the user chose it, also while the plane gate holds its row.
    bool IsMetricTypeChosen(Ulzo::Records::RecordMetricType type) const { return selection_->IsMetricTypeChosen(type); }
    // True only while the plane gate itself changes metric selections.
    bool IsApplyingMetricPlaneGate() const { return selection_->IsApplyingMetricPlaneGate(); }
    // The record columns a run of the present bodies and settings makes, in
    // the order of their cells.
    std::vector<Ulzo::Records::RecordMetric> RecordMetricSpec() const { return study_->BuildRecordMetricSpec(); }
    // Longitude and right ascension are the longitude metric, and so on;
    // other record columns are no body-position metric.
    static EphemerisEngine::EphemerisMetric ToEphemerisMetric(Ulzo::Records::RecordMetricType type) {
        return StudySelectionPart::ToEphemerisMetric(type);
    }

    // ---- run state and records -----------------------------------------------
    bool IsLocked() const override { return StudyViewModel::IsLocked(); }
    bool IsRunning() const override { return isRunning_; }
    void SetIsRunning(bool value);
    bool IsRunComplete() const override { return isRunComplete_; }
    void SetIsRunComplete(bool value);
    int PercentComplete() const override { return percentComplete_; }
    void SetPercentComplete(int value);

    Ulzo::Records::GeneratorStudy& GeneratorStudy() const { return *study_; }
    // The records as the grid's rows, with the grid's columns; it goes with
    // the view model.
    RecordsTableModel& Records() { return records_; }
    const RecordsTableModel& Records() const { return records_; }
    const std::optional<Record>& SelectedRecord() const { return selectedRecord_.Value; }
    // A grid that drops its selection while it refreshes does not clear it.
    void SetSelectedRecord(std::optional<Record> value);
    const std::string& RecordCount() const { return recordCount_; }
    void SetRecordCount(std::string value);
    // Shows the number of records, on the UI thread after what it is doing
    // now; `then` runs right after.
    void UpdateStats(std::function<void()> then = {});
    // Empties the grid and the model's records.
    void ClearResults() { export_->ClearResults(); }
    // What a copy of the records starts with: the lines naming the run, when
    // exports are asked to carry them.
    std::string CopiedRecordsPreamble(bool markdown) const { return export_->CopiedRecordsPreamble(markdown); }
    // "#,##0": digit groups of three, parted by the culture's group mark; no decimals.
    static std::string FormatRecordCount(std::size_t count) { return StudyExportPart::FormatRecordCount(count); }
    // The number of records copied into the grid per batch: about twenty
    // batches for a large run, batches of 100 for a small one.
    static std::size_t BatchSizeFor(std::size_t count) { return StudyRunPart::BatchSizeFor(count); }
    // Up to this many records an opened study's grid list is filled at once;
    // more arrive this many per turn of the UI thread (a run's twenty batches
    // of 50,000 took 60-170 ms each under load).
    static constexpr std::size_t TakenInAtOnce = 50'000;
    static constexpr std::size_t OpenedRecordsPerTurn = 8'192;

    // Column arrangement; replacing it is not an edit, changing its entries is.
    LayoutPtr DataGridLayout() const override { return dataGridLayout_; }
    void SetDataGridLayout(LayoutPtr value) override;

    // ---- events ------------------------------------------------------------------
    // The Events tab: its choices, search, list and commands.
    StudyEventsViewModel& Events() { return *events_; }
    EventLists::SavedStudyEvents SavedEvents() const override { return events_->Saved(); }
    void RestoreEvents(const EventLists::SavedStudyEvents& saved) override { events_->Restore(saved); }

    // ---- commands --------------------------------------------------------------
    ObjectModel::AsyncRelayCommand& GenerateCmd() override { return *generateCmd_; }
    ObjectModel::RelayCommand& CancelGenerationCmd() override { return *cancelGenerationCmd_; }
    // Parameter: the grid's visible columns in display order, or none for
    // every column of the study.
    using ExportCommand = ObjectModel::AsyncRelayCommandOf<ExportColumns>;
    ExportCommand& ExportToCsvCmd() { return *exportToCsvCmd_; }
    ObjectModel::AsyncRelayCommand& UnlockStudyCmd() override { return *unlockStudyCmd_; }
    // Parameter: the record to copy from, or none.
    using RecordCommand = ObjectModel::AsyncRelayCommandOf<std::optional<Record>>;
    RecordCommand& CopyRecordDateCmd() { return *copyRecordDateCmd_; }
    RecordCommand& CopyRecordDateTimeCmd() { return *copyRecordDateTimeCmd_; }
    bool CanExecuteGenerateCmd() const { return IsParametersDefined() && !IsRunning() && !IsWorkspaceLocked(); }
    bool CanExecuteCopyRecordDateCmd(const Record* record) const { return IsRunComplete() && record != nullptr; }

    ChangeNotifier& Notifier() override { return notifier_; }
    AyanamsaAndFormatSettings& AyanamsaAndFormat() override { return settings_->AyanamsaAndFormat(); }
    const PlannedRecordCount& PlannedRecords() const override { return settings_->PlannedRecords(); }

    // Cancels a run, lets go of every listener and of the records.
    void Dispose();

signals:
    void LocationChanged();
    void SelectedLocationChanged();
    void ZodiacSystemChanged();
    void CoordinateOriginChanged();
    // After the facet shows the new plane and the study is marked dirty.
    void ReferencePlaneChanged();
    void StartDateTimeChanged();
    void EndDateTimeChanged();
    void StartTimeChanged();
    void IntervalChanged();
    void TimeUnitChanged();
    void TimeScaleChanged();
    void KeepClockTimeChanged();
    void TimeColumnsChanged();
    void ChartReferenceLinesChanged();
    void IsRunningChanged();
    void IsRunCompleteChanged();
    void PercentCompleteChanged();
    void RunBlockChanged();
    void SelectedRecordChanged();
    void RecordCountChanged();
    // After the body selection changed: the grid rebuilds its columns.
    void RecordColumnsChanged();
    // After the metric selection changed: the grid shows or hides columns.
    void MetricSelectionsChanged();
    void GenerationStarted(const GenerationStartedEventArgs& args);
    void GenerationStopped(const GenerationStoppedEventArgs& args);

protected:
    bool IsDisposed() const { return disposed_; }
    void NotifyGenerationStarted();
    void NotifyGenerationStopped();

private:
    friend class StudySettingsPart;
    friend class StudySelectionPart;
    friend class StudyRunPart;
    friend class StudyExportPart;
    friend class StudyEventsViewModel;

    // Works out again whether the study can run, and why not.
    void RefreshRunRule();
    void ConnectOwnSignals();
    // The records the study was opened with reach the grid's list: a few at
    // once, a million a slice per turn of the UI thread.
    void TakeInOpenedRecords();
    // Marks the study edited when its layout's entries change.
    void FollowColumnLayouts();
    EphemerisStudyServices& Services() const { return *services_; }
    Ulzo::Records::EphemeridesStudy& Model() const { return *study_; }

    // Runs `action` on the UI thread later, unless this view model is gone.
    void PostToUi(std::function<void()> action) const;
    // The same, as a function that other threads may call: it holds no
    // reference to this view model, which may be gone when they call it.
    std::function<void(std::function<void()>)> UiPoster() const;
    // Runs `work` on the services' background executor, whose threads are
    // joined at exit, then `then` on the UI thread with its error, unless this
    // view model is gone by then.
    void RunInBackground(std::function<void()> work, std::function<void(std::exception_ptr)> then) const;
    // The same for work that hands its end on (to the Swiss Ephemeris pool):
    // `then` follows the call of the work's `finish`, not its return.
    void RunHandingOff(Ulzo::Services::BackgroundExecutor::HandOffWork work,
                       std::function<void(std::exception_ptr)> then) const;

    std::shared_ptr<Ulzo::Records::EphemeridesStudy> study_;
    std::shared_ptr<EphemerisStudyServices> services_;
    LocationPtr location_;
    LocationPtr selectedLocation_;
    int interval_ = 0;
    std::optional<RunBlock> runBlock_;
    bool isRunning_ = false;
    bool isRunComplete_ = false;
    int percentComplete_ = 0;
    RecordsTableModel records_;
    // Records have no equality of their own; the same time and cells is the
    // same row.
    struct RecordSelection {
        std::optional<Record> Value;
        bool operator==(const RecordSelection& other) const;
    };
    RecordSelection selectedRecord_;
    std::string recordCount_;
    LayoutPtr dataGridLayout_;
    // The parent of the connection to the layout's entries.
    QObject* columnLayoutsScope_ = nullptr;
    std::unique_ptr<StudySettingsPart> settings_;
    std::unique_ptr<StudySelectionPart> selection_;
    std::unique_ptr<StudyRunPart> run_;
    std::unique_ptr<StudyExportPart> export_;
    std::unique_ptr<StudyEventsViewModel> events_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> generateCmd_;
    std::unique_ptr<ObjectModel::RelayCommand> cancelGenerationCmd_;
    std::unique_ptr<ExportCommand> exportToCsvCmd_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> unlockStudyCmd_;
    std::unique_ptr<RecordCommand> copyRecordDateCmd_;
    std::unique_ptr<RecordCommand> copyRecordDateTimeCmd_;
    ChangeNotifier notifier_;
    // Awaits the background work and the actions posted to the UI thread:
    // what arrives after the view model is gone is dropped.
    QObject awaiting_;
    bool disposed_ = false;
};

// Names callers outside the study view models still use for it; the layers
// they once named are its parts now.

}  // namespace Ulzo::StudyViewModels
