/*
 * Holds the study kinds in one function-local static and answers lookups with references or
 * pointers into it. Each entry starts with a model factory but no view-model factory;
 * BindViewModel supplies that later, and CreateViewModel throws until then. Models and view models
 * are made through function pointers stored in the descriptor, so creation needs no switch over
 * the kinds.
 */
#include "shell/models/StudyTypeCatalog.h"

#include <functional>

#include "core/Exceptions.h"
#include "shell/models/EphemeridesStudies.h"

namespace Ulzo::Models {

Vantel::SwissEphemeris::Location StudyTypeDescriptor::CopyOfLocation(const DefaultSettingsModel& defaults) {
    if (!defaults.Location) throw Vantel::ArgumentException("The default settings have no location. (Parameter 'defaults')");
    return *defaults.Location;
}

std::shared_ptr<StudyTypeDescriptor::RecordGeneratorStudy> StudyTypeDescriptor::CreateModel(
    const DefaultSettingsModel& defaults) const {
    return createModel_(defaults);
}

std::shared_ptr<StudyTypeDescriptor::RecordGeneratorStudyViewModel> StudyTypeDescriptor::CreateViewModel(
    const std::shared_ptr<RecordGeneratorStudy>& study, const std::shared_ptr<ViewModelServices>& services) const {
    if (!createViewModel_)
        throw Vantel::InvalidOperationException("No view model factory is registered for study type '" + displayName_ +
                                                "'.");
    return createViewModel_(study, services);
}

// Mixes in the view-model type and factory too, so the hash can change when BindViewModel runs; a
// descriptor put in a hash container before that might not be found afterwards.
std::size_t StudyTypeDescriptor::Hash() const {
    std::size_t hash = std::hash<std::string>{}(displayName_);
    // The shifts make the result depend on the order of the values: with hash at 8 they contribute
    // 512 and 2 to the sum before the XOR.
    const auto combine = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
    combine(modelType_.hash_code());
    combine(viewModelType_.hash_code());
    combine(std::hash<ModelFactory>{}(createModel_));
    combine(std::hash<ViewModelFactory>{}(createViewModel_));
    return hash;
}

namespace {

// A kind names no view-model class until the view-model library binds it.
template <class TModel>
StudyTypeDescriptor DescriptorOf(std::string displayName) {
    return StudyTypeDescriptor(std::move(displayName), typeid(TModel), typeid(void),
                               &StudyTypeDescriptor::CreateModelOf<TModel>, nullptr);
}

struct Catalog {
    StudyTypeDescriptor Geocentric = DescriptorOf<GeocentricEphemeridesStudy>("Geocentric Ephemeris");
    StudyTypeDescriptor Topocentric = DescriptorOf<TopocentricEphemeridesStudy>("Topocentric Ephemeris");
    StudyTypeDescriptor Heliocentric = DescriptorOf<HeliocentricEphemeridesStudy>("Heliocentric Ephemeris");
    // Points at the members above, so a copied Catalog would still refer to the old object's
    // entries; TheCatalog keeps its one instance in place.
    std::vector<const StudyTypeDescriptor*> All{&Geocentric, &Topocentric, &Heliocentric};
};

Catalog& TheCatalog() {
    static Catalog catalog;
    return catalog;
}

}  // namespace

const StudyTypeDescriptor& StudyTypeCatalog::GeocentricEphemerides() { return TheCatalog().Geocentric; }
const StudyTypeDescriptor& StudyTypeCatalog::TopocentricEphemerides() { return TheCatalog().Topocentric; }
const StudyTypeDescriptor& StudyTypeCatalog::HeliocentricEphemerides() { return TheCatalog().Heliocentric; }
const std::vector<const StudyTypeDescriptor*>& StudyTypeCatalog::All() { return TheCatalog().All; }

bool StudyTypeCatalog::TryGetByModelType(std::type_index modelType, const StudyTypeDescriptor*& descriptor) {
    for (const auto* entry : All()) {
        if (entry->ModelType() == modelType) {
            descriptor = entry;
            return true;
        }
    }
    // A miss clears the output, so a pointer left from an earlier lookup does not survive a failed
    // one.
    descriptor = nullptr;
    return false;
}

void StudyTypeCatalog::BindViewModel(std::type_index modelType, std::type_index viewModelType,
                                     StudyTypeDescriptor::ViewModelFactory createViewModel) {
    auto& catalog = TheCatalog();
    // Walks the members themselves because All holds pointers to const. Binding
    // typeid(TopocentricEphemeridesStudy), for example, changes just the second entry.
    for (StudyTypeDescriptor* entry : {&catalog.Geocentric, &catalog.Topocentric, &catalog.Heliocentric})
        if (entry->ModelType() == modelType) entry->BindViewModel(viewModelType, createViewModel);
}

}  // namespace Ulzo::Models
