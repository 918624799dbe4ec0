/*
 * Edits one set of default settings through three Model objects: settings_, shared with whoever
 * passed it in, working_, which takes the edits, and backup_. The setters and choices write to
 * working_ and mark the side dirty, so nothing reaches settings_ until SaveChanges. That call
 * keeps the old settings_ in backup_ before overwriting it, which lets RestoreFromBackup undo it
 * if the caller then fails to store the settings. No file is written here. Changes to the fields
 * and the enum choices are also forwarded to one notifier.
 */
#include "app_viewmodels/DefaultSettingsViewModel.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "library/EnumItems.h"
#include "objectmodel/PropertyChange.h"
#include "records/AyanamsaAtStart.h"
#include "records/WallClockSteps.h"

namespace Ulzo::AppViewModels {

using Ulzo::EphemerisEngine::TimeUnit;
using Ulzo::ObjectModel::AssignProperty;
namespace SE = Ulzo::EphemerisEngine;

namespace {

// Refuses null before it is dereferenced. It is called from the constructor's initializer list, so
// a null model fails before the body runs.
std::shared_ptr<DefaultSettingsViewModel::Model> CopyOf(const std::shared_ptr<DefaultSettingsViewModel::Model>& settings) {
    if (!settings) throw Ulzo::Core::ArgumentException("settings");
    return std::make_shared<DefaultSettingsViewModel::Model>(*settings);
}

// Hands the value back so that the null check can sit inside an initializer list; the name becomes
// the exception's argument.
template <class T>
std::shared_ptr<T> Require(std::shared_ptr<T> value, const char* name) {
    if (!value) throw Ulzo::Core::ArgumentException(name);
    return value;
}

}  // namespace

// selectedLocation_ is initialized from working_, so working_ must stay declared before it in the
// class: members are initialized in declaration order, not in the order written here.
DefaultSettingsViewModel::DefaultSettingsViewModel(std::shared_ptr<Model> settings,
                                                   std::shared_ptr<LocationsDataService> locations,
                                                   const Ulzo::Presets::RecordStudyCapabilities& capabilities)
    : working_(CopyOf(settings)),
      backup_(CopyOf(settings)),
      locationsDataService_(Require(std::move(locations), "locations")),
      selectedLocation_(working_->Location) {
    // Moved only now, because both CopyOf calls above still read the parameter.
    settings_ = std::move(settings);
    auto dirty = [this] { MarkDirty(); };
    zodiacSystemChoice_ = std::make_unique<Choice<SE::ZodiacSystem>>(
        [this] { return working_->ZodiacSystem; }, [this](auto v) { working_->ZodiacSystem = v; }, dirty);
    coordinateOriginChoice_ = std::make_unique<Choice<SE::CoordinateOrigin>>(
        [this] { return working_->CoordinateOrigin; }, [this](auto v) { working_->CoordinateOrigin = v; }, dirty);
    referencePlaneChoice_ = std::make_unique<Choice<SE::ReferencePlane>>(
        [this] { return working_->ReferencePlane; }, [this](auto v) { working_->ReferencePlane = v; }, dirty);
    // The correction below writes to working_ directly instead of through a setter, so it does not
    // mark the side dirty; settings_ and backup_ keep the stored unit.
    const auto allowed = AllowedTimeUnits(capabilities);
    // A stored unit this application no longer offers is shown as Days; it
    // reaches the file only when the side is saved for another edit.
    if (std::find(allowed.begin(), allowed.end(), working_->TimeUnit) == allowed.end())
        working_->TimeUnit = TimeUnit::Days;
    timeUnitChoice_ = std::make_unique<Choice<TimeUnit>>(
        [this] { return working_->TimeUnit; }, [this](TimeUnit v) { working_->TimeUnit = v; }, dirty, allowed);
    // The time scale lambdas keep referring to this member inside the Model that working_ owns.
    // Pointing working_ at another Model later would leave them on the old one, so change its
    // fields instead.
    auto& later = working_->BeyondSchema2;
    timeScaleChoice_ = std::make_unique<Choice<SE::TimeScale>>([&later] { return later.TimeScale; },
                                                               [&later](auto v) { later.TimeScale = v; }, dirty);
    ayanamsaAndFormat_ =
        std::make_unique<Ulzo::StudyViewModels::AyanamsaAndFormatSettings>(later.Ayanamsa, later.CellFormat, dirty);
    // Comes last because it connects to the choices, which must all exist by then.
    FollowChanges();
}

// Whoever shows the fields through the host interface hears every change at once.
void DefaultSettingsViewModel::FollowChanges() {
    using Self = DefaultSettingsViewModel;
    // The braced list compiles only while these signals share one signature; a signal with a
    // parameter needs its own connect.
    for (auto changed : {&Self::SelectedLocationChanged, &Self::StartDateTimeChanged, &Self::EndDateTimeChanged,
                         &Self::StartTimeChanged, &Self::IntervalChanged, &Self::KeepClockTimeChanged,
                         &Self::TimeColumnsChanged, &Self::IsDirtyChanged})
        connect(this, changed, &notifier_, &Ulzo::StudyViewModels::ChangeNotifier::Changed);
    // The element type is spelled out because the choices are different template instances, from
    // which no common pointer type would be deduced.
    for (Ulzo::StudyViewModels::EnumChoiceFacetBase* choice :
         std::initializer_list<Ulzo::StudyViewModels::EnumChoiceFacetBase*>{
             zodiacSystemChoice_.get(), coordinateOriginChoice_.get(), referencePlaneChoice_.get(),
             timeUnitChoice_.get(), timeScaleChoice_.get()})
        connect(choice, &Ulzo::StudyViewModels::EnumChoiceFacetBase::ValueChanged, &notifier_,
                &Ulzo::StudyViewModels::ChangeNotifier::Changed);
}

DefaultSettingsViewModel::~DefaultSettingsViewModel() = default;

// Keeps the order of EnumItems, so the choice receives the units in that order.
std::vector<TimeUnit> DefaultSettingsViewModel::AllowedTimeUnits(
    const Ulzo::Presets::RecordStudyCapabilities& capabilities) {
    std::vector<TimeUnit> allowed;
    for (const auto& item : Ulzo::Library::EnumItems::GetItems<TimeUnit>())
        if (capabilities.IsTimeUnitAllowed(item.Value())) allowed.push_back(item.Value());
    return allowed;
}

void DefaultSettingsViewModel::SetSelectedLocation(LocationPtr location) {
    if (!AssignProperty(this, selectedLocation_, std::move(location),
                        &DefaultSettingsViewModel::SelectedLocationChanged))
        return;
    // Clearing the selection still signals, but the working copy keeps its last location and the
    // side is not marked dirty.
    if (!selectedLocation_) return;
    // Stores a copy, so a later edit of the selected object does not reach the working settings.
    working_->Location = std::make_shared<SE::Location>(*selectedLocation_);
    MarkDirty();
}

// As in the setters below, MarkDirty runs only when AssignProperty reports a change, so setting
// the value already held does not make the side dirty.
void DefaultSettingsViewModel::SetStartDateTime(SE::LocalDateTime value) {
    if (AssignProperty(this, working_->StartDateTime, value, &DefaultSettingsViewModel::StartDateTimeChanged))
        MarkDirty();
}

void DefaultSettingsViewModel::SetEndDateTime(SE::LocalDateTime value) {
    if (AssignProperty(this, working_->EndDateTime, value, &DefaultSettingsViewModel::EndDateTimeChanged)) MarkDirty();
}

void DefaultSettingsViewModel::SetStartTime(SE::Ticks value) {
    if (AssignProperty(this, working_->StartTime, value, &DefaultSettingsViewModel::StartTimeChanged)) MarkDirty();
}

void DefaultSettingsViewModel::SetInterval(int value) {
    if (AssignProperty(this, working_->Interval, value, &DefaultSettingsViewModel::IntervalChanged)) MarkDirty();
}

void DefaultSettingsViewModel::SetKeepClockTime(bool value) {
    if (AssignProperty(this, working_->BeyondSchema2.KeepClockTime, value,
                       &DefaultSettingsViewModel::KeepClockTimeChanged))
        MarkDirty();
}

void DefaultSettingsViewModel::SetTimeColumns(const Ulzo::Records::TimeColumns& value) {
    if (AssignProperty(this, working_->BeyondSchema2.TimeColumns, value, &DefaultSettingsViewModel::TimeColumnsChanged))
        MarkDirty();
}

// Only reports; the stored flag is left alone. A flag set under Local survives a switch to another
// scale, and this turns true again on the way back if the unit still qualifies.
bool DefaultSettingsViewModel::KeepClockTimeApplies() const {
    return working_->BeyondSchema2.TimeScale == SE::TimeScale::Local &&
           Ulzo::Records::WallClockSteps::Applies(working_->TimeUnit);
}

std::optional<double> DefaultSettingsViewModel::AyanamsaAtStart() const {
    try {
        // The clock time in StartDateTime is dropped in favour of StartTime: 2024-03-05 18:30 with
        // a StartTime of 06:00 gives 2024-03-05 06:00, where a plain sum would give 00:30 on the
        // next day. Rounding down also keeps dates before the epoch on their own day.
        const auto first = std::chrono::floor<std::chrono::days>(working_->StartDateTime) + working_->StartTime;
        // Without a location the start is read as UTC.
        const std::string zone = working_->Location ? working_->Location->TimeZoneId : "Etc/UTC";
        return Ulzo::Records::AyanamsaDegreesAt(working_->BeyondSchema2.Ayanamsa,
                                                Ulzo::Records::JulianDayUtOf(first, zone));
    } catch (const std::exception&) {
        // A failure in the conversion or the ayanamsa gives no value instead of reaching the
        // caller as an exception.
        return std::nullopt;
    }
}

// Also called from outside after a failed write, because SaveChanges has already cleared the flag
// by then.
void DefaultSettingsViewModel::MarkDirty() {
    AssignProperty(this, isDirty_, true, &DefaultSettingsViewModel::IsDirtyChanged);
}

// The order matters. With Interval 1 in settings_ and 5 in working_, backup_ takes 1 and then
// settings_ takes 5; the other way round, backup_ would hold 5 and the restore would change
// nothing. The flag is cleared last, so its listeners find settings_ already updated.
void DefaultSettingsViewModel::SaveChanges() {
    CopySettings(*settings_, *backup_);
    CopySettings(*working_, *settings_);
    AssignProperty(this, isDirty_, false, &DefaultSettingsViewModel::IsDirtyChanged);
}

// Leaves working_ and isDirty_ as they are: the edits survive, and the caller has to mark the side
// dirty again.
void DefaultSettingsViewModel::RestoreFromBackup() { CopySettings(*backup_, *settings_); }

// Writes into the existing target, so others who hold settings_ see the new values. Fields are
// copied one by one: a field added to Model must be added here too or saving drops it, while one
// added inside BeyondSchema2 comes along with that member's assignment.
void DefaultSettingsViewModel::CopySettings(const Model& source, Model& target) {
    target.StartTime = source.StartTime;
    target.Interval = source.Interval;
    target.TimeUnit = source.TimeUnit;
    // Each model keeps its own location object, so an edit of one never
    // shows through another.
    target.Location = source.Location ? std::make_shared<SE::Location>(*source.Location) : nullptr;
    target.ZodiacSystem = source.ZodiacSystem;
    target.CoordinateOrigin = source.CoordinateOrigin;
    target.ReferencePlane = source.ReferencePlane;
    target.StartDateTime = source.StartDateTime;
    target.EndDateTime = source.EndDateTime;
    target.BeyondSchema2 = source.BeyondSchema2;
}

}  // namespace Ulzo::AppViewModels
