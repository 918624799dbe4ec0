/*
 * Builds the process-wide table of study kinds and lets the libraries above complete its entries.
 * The table appears on first access with the model halves filled in; BindViewModel then adds the
 * view-model class and factory. BindViews finds a kind by that view-model class, so it has to run
 * after the view models are bound. Lookups scan pointers into the same descriptors, so a binding
 * also shows through references handed out earlier.
 */
#include "workspace_models/StudyTypeCatalog.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/Exceptions.h"
#include "workspace_models/EphemeridesStudies.h"

namespace Ulzo::WorkspaceModels {

namespace {

// Origin, class identity and constructor all come from TModel, so an entry cannot pair one class's
// origin with another's constructor.
template <class TModel>
StudyTypeDescriptor KindOf(StudyKindTexts texts) {
    return StudyTypeDescriptor(std::move(texts), TModel::KindOrigin, typeid(TModel),
                               &StudyTypeDescriptor::ConstructModelOf<TModel>);
}

// The ephemerides kinds name everything after their origin ("Geocentric"):
// the texts the window shows and the class names the workspace file and the
// view lookup go by.
template <class TModel>
StudyTypeDescriptor EphemeridesKindOf(const std::string& origin) {
    // For "Geocentric" this gives the name "Geocentric Ephemeris", the model
    // "GeocentricEphemeridesStudy" and the menu item "NewGeocentricEphemerisMenuItem". The two
    // class names are stored in workspace files, so changing how they are formed would make
    // existing files name unknown kinds.
    return KindOf<TModel>({
        .DisplayName = origin + " Ephemeris",
        .ModelTypeName = origin + "EphemeridesStudy",
        .ViewModelTypeName = origin + "EphemeridesStudyViewModel",
        .IconKey = origin + "EphemeridesStudyGeometry",
        .MenuHeader = "&" + origin + " Ephemeris",
        .MenuItemName = "New" + origin + "EphemerisMenuItem",
        .ToolbarButtonName = origin + "EphemerisButton",
    });
}

// The one list of kinds. A kind of the same shape as these needs its entry
// here, its model class (EphemeridesStudies.h), its view-model class
// (shell/viewmodels/EphemeridesStudyViewModels.h) and its view
// (views/studyviews/EphemeridesStudyViews.*); menus, toolbar, file format,
// study views and icons follow from this table.
std::vector<StudyTypeDescriptor> BuildKinds() {
    std::vector<StudyTypeDescriptor> kinds;
    // The order of these calls is the order of All().
    kinds.push_back(EphemeridesKindOf<GeocentricEphemeridesStudy>("Geocentric"));
    kinds.push_back(EphemeridesKindOf<TopocentricEphemeridesStudy>("Topocentric"));
    kinds.push_back(EphemeridesKindOf<HeliocentricEphemeridesStudy>("Heliocentric"));
    return kinds;
}

struct Catalog {
    // Never resized after this, so the pointers below stay valid.
    std::vector<StudyTypeDescriptor> Kinds = BuildKinds();
    // Must stay declared after Kinds: members are initialised in declaration order, and this one
    // takes the addresses of the finished elements.
    std::vector<const StudyTypeDescriptor*> All = PointersTo(Kinds);

    static std::vector<const StudyTypeDescriptor*> PointersTo(const std::vector<StudyTypeDescriptor>& kinds) {
        std::vector<const StudyTypeDescriptor*> pointers;
        for (const auto& kind : kinds) pointers.push_back(&kind);
        return pointers;
    }
};

// The language makes the first construction thread-safe. The reference is not const because the
// two Bind methods change entries in place, and they do so without a lock.
Catalog& TheCatalog() {
    static Catalog catalog;
    return catalog;
}

// Turns a failed lookup into an exception, so the callers can return a reference without a null
// check.
const StudyTypeDescriptor& KindOfModel(std::type_index modelType) {
    const StudyTypeDescriptor* descriptor = nullptr;
    if (!StudyTypeCatalog::TryGetByModelType(modelType, descriptor))
        throw Ulzo::Core::InvalidOperationException("The study class has no entry in the catalog of study kinds.");
    return *descriptor;
}

}  // namespace

std::string DefaultNameOfKind(std::type_index modelType) { return KindOfModel(modelType).DisplayName(); }

std::shared_ptr<StudyTypeDescriptor::RecordGeneratorStudy> StudyTypeDescriptor::CreateModel(
    const DefaultSettingsModel& defaults) const {
    if (!defaults.Location)
        throw Ulzo::Core::ArgumentException("The default settings have no location. (Parameter 'defaults')");
    // The name is left empty, and the origin is not passed because ConstructModel supplies it from
    // the descriptor.
    auto study = ConstructModel("", *defaults.Location, defaults.ZodiacSystem, defaults.ReferencePlane,
                                defaults.StartDateTime, defaults.EndDateTime);
    // The constructor has no parameters for these, so they are copied once the study exists.
    study->StartTime = defaults.StartTime;
    study->Interval = defaults.Interval;
    study->TimeUnit = defaults.TimeUnit;
    defaults.BeyondSchema2.ApplyTo(*study);
    return study;
}

std::shared_ptr<StudyTypeDescriptor::EphemeridesStudy> StudyTypeDescriptor::ConstructModel(
    std::string name, std::optional<Ulzo::EphemerisEngine::Location> location,
    Ulzo::EphemerisEngine::ZodiacSystem zodiacSystem, Ulzo::EphemerisEngine::ReferencePlane referencePlane,
    Ulzo::EphemerisEngine::LocalDateTime startDateTime, Ulzo::EphemerisEngine::LocalDateTime endDateTime) const {
    // origin_ goes in as the fourth argument, between zodiac system and reference plane, which is
    // why callers of this method never give one.
    return constructModel_(std::move(name), std::move(location), zodiacSystem, origin_, referencePlane, startDateTime,
                           endDateTime);
}

std::shared_ptr<StudyTypeDescriptor::EphemeridesStudyViewModel> StudyTypeDescriptor::CreateViewModel(
    const std::shared_ptr<RecordGeneratorStudy>& study, const std::shared_ptr<ViewModelServices>& services) const {
    if (!createViewModel_)
        throw Ulzo::Core::InvalidOperationException("No view model factory is registered for study type '" +
                                                    DisplayName() + "'.");
    return createViewModel_(study, services);
}

// Every input also takes part in operator==, so equal descriptors hash alike. The texts left out,
// such as the menu header, can only cause a collision. The bound halves are included, so a kind's
// hash changes when it is bound.
std::size_t StudyTypeDescriptor::Hash() const {
    std::size_t hash = std::hash<std::string>{}(texts_.DisplayName);
    // The shifts make the result depend on the order of the values, not just on their set.
    const auto combine = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
    combine(std::hash<std::string>{}(texts_.ModelTypeName));
    combine(static_cast<std::size_t>(origin_));
    combine(modelType_.hash_code());
    combine(viewModelType_.hash_code());
    combine(std::hash<ModelConstructor>{}(constructModel_));
    combine(std::hash<ViewModelFactory>{}(createViewModel_));
    combine(std::hash<ViewFactory>{}(createView_));
    combine(std::hash<ViewBinder>{}(bindView_));
    return hash;
}

const StudyTypeDescriptor& StudyTypeCatalog::GeocentricEphemerides() {
    return KindOfModel(typeid(GeocentricEphemeridesStudy));
}
const StudyTypeDescriptor& StudyTypeCatalog::TopocentricEphemerides() {
    return KindOfModel(typeid(TopocentricEphemeridesStudy));
}
const StudyTypeDescriptor& StudyTypeCatalog::HeliocentricEphemerides() {
    return KindOfModel(typeid(HeliocentricEphemeridesStudy));
}
const std::vector<const StudyTypeDescriptor*>& StudyTypeCatalog::All() { return TheCatalog().All; }

bool StudyTypeCatalog::TryGetByModelType(std::type_index modelType, const StudyTypeDescriptor*& descriptor) {
    const auto& all = All();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const auto* kind) { return kind->ModelType() == modelType; });
    // A miss overwrites the caller's pointer with null instead of leaving its old value.
    descriptor = it == all.end() ? nullptr : *it;
    return descriptor != nullptr;
}

const StudyTypeDescriptor* StudyTypeCatalog::FindByViewModelType(std::type_index viewModelType) {
    // Kinds not yet bound carry typeid(void), so without this test a search for void would return
    // the first of them.
    if (viewModelType == typeid(void)) return nullptr;
    for (const auto* kind : All())
        if (kind->ViewModelType() == viewModelType) return kind;
    return nullptr;
}

void StudyTypeCatalog::BindViewModel(std::type_index modelType, std::type_index viewModelType,
                                     StudyTypeDescriptor::ViewModelFactory createViewModel) {
    // Binding the same model class again replaces the earlier class and factory.
    for (StudyTypeDescriptor& kind : TheCatalog().Kinds) {
        if (kind.ModelType() != modelType) continue;
        kind.viewModelType_ = viewModelType;
        kind.createViewModel_ = createViewModel;
    }
}

void StudyTypeCatalog::BindViews(const std::vector<ViewBinding>& views) {
    for (const ViewBinding& view : views) {
        for (StudyTypeDescriptor& kind : TheCatalog().Kinds) {
            if (kind.ViewModelType() != view.ViewModelType) continue;
            kind.createView_ = view.Create;
            kind.bindView_ = view.SetViewModel;
        }
    }
    // Runs after all the given views are placed, so the order of the list does not matter. A kind
    // whose view model is still unbound holds typeid(void), matches no real view-model class and
    // is reported here. Views already placed stay placed when this throws.
    for (const StudyTypeDescriptor& kind : TheCatalog().Kinds)
        if (!kind.createView_)
            throw Ulzo::Core::InvalidOperationException("No view is registered for study type '" + kind.DisplayName() +
                                                        "'.");
}

}  // namespace Ulzo::WorkspaceModels
