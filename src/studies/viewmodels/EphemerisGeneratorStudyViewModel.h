#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Cancellation.h"
#include "studies/viewmodels/IStudyResultsViewModel.h"
#include "studies/layouts/IDataGridLayoutHolder.h"
#include "studies/viewmodels/RunBlock.h"
#include "studies/viewmodels/EnumChoiceFacet.h"
#include "studies/viewmodels/EphemerisStudyServices.h"
#include "studies/viewmodels/GenerationEventArgs.h"
#include "studies/viewmodels/IEphemerisStudySettingsViewModel.h"
#include "studies/viewmodels/StudyViewModel.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"
#include "library/EventSource.h"
#include "records/RecordsExporterService.h"

namespace Vantel::Controls::SwissEph::CommandManagers {
class EphemerisPresetCommandManager;
}

namespace Vantel::AppServices::Core {
template <class T>
class PresetCommandSet;
}

namespace Vantel::Controls::SwissEph::ViewModels {

// The ephemeris layer of a study: its settings (written straight into the
// model, so the model is always what gets saved), the setting choices and
// presets, the run state, the column layout, and the run, cancel, export and
// unlock commands. Lives on the UI thread.
class EphemerisGeneratorStudyViewModel : public StudyViewModel,
                                         public Contracts::Interfaces::IStudyResultsViewModel,
                                         public IEphemerisStudySettingsViewModel,
                                         public Services::IDataGridLayoutHolder {
public:
    using Completion = ObjectModel::AsyncRelayCommand::Completion;
    using ExportColumns = std::vector<RecordGenerators::Export::ExportColumn>;
    using EphemerisPresetPtr = std::shared_ptr<AppServices::SwissEph::EphemerisPreset>;
    using LayoutPtr = std::shared_ptr<PresentationServices::Services::DataGridLayout>;
    using GenerationStartedHandler = std::function<void(const EventArguments::GenerationStartedEventArgs&)>;
    using GenerationStoppedHandler = std::function<void(const EventArguments::GenerationStoppedEventArgs&)>;

    EphemerisGeneratorStudyViewModel(std::shared_ptr<RecordGenerators::Studies::GeneratorStudy> study,
                                     std::shared_ptr<EphemerisStudyServices> services);
    ~EphemerisGeneratorStudyViewModel() override;

    // The model as the identity the base wraps; fails without a model.
    static std::shared_ptr<RecordGenerators::Studies::IStudy> AsStudy(
        const std::shared_ptr<RecordGenerators::Studies::GeneratorStudy>& study);

    // Settings. A location is one object, told apart from another by identity
    // alone: the study holds its own object (the one written last, or, until
    // then, one made from the model's place when the study was built) and the
    // model keeps the same values for running and saving.
    const SwissEphemeris::Location& Location() const override;
    void SetLocation(LocationPtr value);
    // The object Location() reads; a preset captured from the study holds it.
    const LocationPtr& CurrentLocationObject() const { return location_; }
    const LocationPtr& SelectedLocation() const override { return selectedLocation_; }
    void SetSelectedLocation(LocationPtr value) override;
    LocationCollection& Locations() override { return *locations_; }
    SwissEphemeris::ZodiacSystem ZodiacSystem() const;
    void SetZodiacSystem(SwissEphemeris::ZodiacSystem value);
    virtual SwissEphemeris::CoordinateOrigin CoordinateOrigin() const;
    virtual void SetCoordinateOrigin(SwissEphemeris::CoordinateOrigin value);
    SwissEphemeris::ReferencePlane ReferencePlane() const;
    void SetReferencePlane(SwissEphemeris::ReferencePlane value);
    SwissEphemeris::LocalDateTime StartDateTime() const override;
    void SetStartDateTime(SwissEphemeris::LocalDateTime value) override;
    SwissEphemeris::LocalDateTime EndDateTime() const override;
    void SetEndDateTime(SwissEphemeris::LocalDateTime value) override;

    // Run state.
    bool IsLocked() const override { return StudyViewModel::IsLocked(); }
    bool IsRunning() const override { return isRunning_; }
    void SetIsRunning(bool value) { SetProperty(isRunning_, value, "IsRunning"); }
    bool IsRunComplete() const override { return isRunComplete_; }
    void SetIsRunComplete(bool value) { SetProperty(isRunComplete_, value, "IsRunComplete"); }
    int PercentComplete() const override { return percentComplete_; }
    void SetPercentComplete(int value) { SetProperty(percentComplete_, value, "PercentComplete"); }

    // Column arrangement; replacing it is not an edit, changing its entries is.
    LayoutPtr DataGridLayout() const override { return dataGridLayout_; }
    void SetDataGridLayout(LayoutPtr value) override;

    EnumChoiceFacet<SwissEphemeris::ZodiacSystem>& ZodiacSystemChoice() override { return *zodiacSystemChoice_; }
    EnumChoiceFacet<SwissEphemeris::CoordinateOrigin>& CoordinateOriginChoice() override {
        return *coordinateOriginChoice_;
    }
    EnumChoiceFacet<SwissEphemeris::ReferencePlane>& ReferencePlaneChoice() override { return *referencePlaneChoice_; }
    Contracts::Interfaces::IPresetManager<AppServices::SwissEph::EphemerisPreset>& EphemerisPresetManager() override;
    Contracts::Interfaces::IPresetCommands& EphemerisPresetCommands() override;

    ObjectModel::AsyncRelayCommand& GenerateCmd() override { return *generateCmd_; }
    ObjectModel::RelayCommand& CancelGenerationCmd() override { return *cancelGenerationCmd_; }
    // Parameter: the grid's visible columns in display order, or none for
    // every column of the study.
    using ExportCommand = ObjectModel::AsyncRelayCommandOf<ExportColumns>;
    ExportCommand& ExportToCsvCmd() { return *exportToCsvCmd_; }
    ObjectModel::AsyncRelayCommand& UnlockStudyCmd() override { return *unlockStudyCmd_; }
    Library::Interfaces::INotifyPropertyChanged& PropertyNotifier() override { return *this; }

    // Applies what the study offers of the preset; an origin the study does
    // not offer is skipped.
    void ApplyEphemerisPreset(const EphemerisPresetPtr& preset);
    void InitializeCoordinateOrigins();

    Library::SubscriptionId SubscribeReferencePlaneChanged(std::function<void()> handler);
    void UnsubscribeReferencePlaneChanged(Library::SubscriptionId id);
    Library::SubscriptionId SubscribeGenerationStarted(GenerationStartedHandler handler);
    void UnsubscribeGenerationStarted(Library::SubscriptionId id);
    Library::SubscriptionId SubscribeGenerationStopped(GenerationStoppedHandler handler);
    void UnsubscribeGenerationStopped(Library::SubscriptionId id);

    // Whether a run could start from the current settings.
    bool ParametersAreDefined() const { return !RunBlocked(); }
    // The first setting that keeps the study from running, in the order the
    // settings are read: the dates, then what the derived studies add.
    virtual std::optional<RunBlock> RunBlocked() const;
    // As last worked out, so views can show it; announced as "RunBlock".
    std::optional<RunBlock> CurrentRunBlock() const override { return runBlock_; }
    std::string RunBlockedReason() const override { return runBlock_ ? runBlock_->Reason : std::string(); }
    virtual bool CanExecuteGenerateCmd() const = 0;
    // The origins the origin facet offers.
    virtual std::vector<SwissEphemeris::CoordinateOrigin> GetCoordinateOrigins() const;
    // Empties the grid and the model's records.
    virtual void ClearResults() = 0;

    // Cancels a run, lets go of every subscriber and of the model's records.
    void Dispose();

protected:
    virtual void ExecuteGenerateCmd(Completion done) = 0;
    void ExecuteUnlockStudyCmd(Completion done);
    void ExecuteExportToCsvCmd(const ExportColumns& columns, Completion done);
    void ExportToPickedFile(const std::optional<std::string>& path, const ExportColumns& columns, Completion done);
    // Writes the CSV file on a pool thread; `done` runs on the UI thread with
    // the error, if any.
    virtual void ExportResultsToCsv(const std::string& filePath, const ExportColumns& columns,
                                    std::function<void(std::exception_ptr)> done) = 0;

    // Works out again whether the study can run, and why not.
    void RefreshRunRule();
    // The same, for construction, when nobody listens yet.
    void InitializeRunRule();

    void NotifyGenerationStarted();
    void NotifyGenerationStopped();
    void OnReferencePlaneChanged();
    virtual void OnRunCompleteChanged() {}
    virtual void Dispose(bool disposing);

    RecordGenerators::Studies::GeneratorStudy& Model() const { return *study_; }
    // For construction, when nobody listens yet.
    void InitializeIsRunComplete(bool value) { isRunComplete_ = value; }
    EphemerisStudyServices& Services() const { return *services_; }
    // The cancellation of the current run; null outside a run.
    std::shared_ptr<CancellationSource> runCancellation_;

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
    void RunHandingOff(AppServices::Core::BackgroundExecutor::HandOffWork work,
                       std::function<void(std::exception_ptr)> then) const;
    bool IsDisposed() const { return disposed_; }

private:
    void OnOwnPropertyChanged(std::string_view propertyName);
    void SubscribeColumnLayouts();
    void UnsubscribeColumnLayouts();

    std::shared_ptr<RecordGenerators::Studies::GeneratorStudy> study_;
    std::shared_ptr<EphemerisStudyServices> services_;
    std::shared_ptr<LocationCollection> locations_;
    LocationPtr location_;
    LocationPtr selectedLocation_;
    std::optional<RunBlock> runBlock_;
    bool isRunning_ = false;
    bool isRunComplete_ = false;
    int percentComplete_ = 0;
    LayoutPtr dataGridLayout_;
    std::unique_ptr<CommandManagers::EphemerisPresetCommandManager> presetCommandManager_;
    std::unique_ptr<AppServices::Core::PresetCommandSet<AppServices::SwissEph::EphemerisPreset>> presetCommands_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::ZodiacSystem>> zodiacSystemChoice_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::CoordinateOrigin>> coordinateOriginChoice_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::ReferencePlane>> referencePlaneChoice_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> generateCmd_;
    std::unique_ptr<ObjectModel::RelayCommand> cancelGenerationCmd_;
    std::unique_ptr<ExportCommand> exportToCsvCmd_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> unlockStudyCmd_;
    std::optional<Library::EventSource<>> referencePlaneChanged_;
    std::optional<Library::EventSource<const EventArguments::GenerationStartedEventArgs&>> generationStarted_;
    std::optional<Library::EventSource<const EventArguments::GenerationStoppedEventArgs&>> generationStopped_;
    std::optional<Library::SubscriptionId> ownPropertySubscription_;
    std::optional<Library::SubscriptionId> columnLayoutsSubscription_;
    // Awaits the background work and the actions posted to the UI thread:
    // what arrives after the view model is gone is dropped.
    QObject awaiting_;
    bool disposed_ = false;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
