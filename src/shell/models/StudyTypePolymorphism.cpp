/*
 * Keeps one table that ties each storable study class to its two discriminators and to a function
 * that constructs it. The table is built on the first call of DerivedTypes, and the finders scan
 * it through FindIf, each with its own key. A found entry is returned as a pointer into that
 * constant static vector, so it stays valid until static destruction and must not be deleted; a
 * miss gives null.
 */
#include "shell/models/StudyTypePolymorphism.h"

#include <algorithm>

#include "shell/models/EphemeridesStudies.h"

namespace Ulzo::JsonConverters {

namespace {

template <class TStudy>
StudyTypePolymorphism::DerivedType Entry(std::string discriminator) {
    auto create = [](std::string name, std::optional<Vantel::SwissEphemeris::Location> location,
                     Vantel::SwissEphemeris::ZodiacSystem zodiacSystem,
                     Vantel::SwissEphemeris::CoordinateOrigin coordinateOrigin,
                     Vantel::SwissEphemeris::ReferencePlane referencePlane,
                     Vantel::SwissEphemeris::LocalDateTime startDateTime,
                     Vantel::SwissEphemeris::LocalDateTime endDateTime)
        -> std::shared_ptr<StudyTypePolymorphism::EphemeridesStudy> {
        // Passes the origin on, but the fixed-origin classes ignore it: Heliocentric given to
        // GeocentricEphemeridesStudy still yields a geocentric study.
        return std::make_shared<TStudy>(std::move(name), std::move(location), zodiacSystem, coordinateOrigin,
                                        referencePlane, startDateTime, endDateTime);
    };
    // Must be built before the return statement moves the discriminator away.
    // "GeocentricEphemeridesStudy" gives "GeocentricEphemeridesStudyViewModel".
    std::string viewModel = discriminator + "ViewModel";
    return {std::move(discriminator), typeid(TStudy), std::move(viewModel), create};
}

template <class Predicate>
const StudyTypePolymorphism::DerivedType* FindIf(Predicate predicate) {
    const auto& types = StudyTypePolymorphism::DerivedTypes();
    const auto it = std::find_if(types.begin(), types.end(), predicate);
    return it == types.end() ? nullptr : &*it;
}

}  // namespace

const std::vector<StudyTypePolymorphism::DerivedType>& StudyTypePolymorphism::DerivedTypes() {
    static const std::vector<DerivedType> types{
        Entry<Models::GeocentricEphemeridesStudy>("GeocentricEphemeridesStudy"),
        Entry<Models::TopocentricEphemeridesStudy>("TopocentricEphemeridesStudy"),
        Entry<Models::HeliocentricEphemeridesStudy>("HeliocentricEphemeridesStudy"),
    };
    return types;
}

const StudyTypePolymorphism::DerivedType* StudyTypePolymorphism::FindByModelType(const std::type_index& type) {
    return FindIf([&](const DerivedType& entry) { return entry.ModelType == type; });
}

// Compares the whole string, case included, so the view-model form of a name finds nothing here.
const StudyTypePolymorphism::DerivedType* StudyTypePolymorphism::FindByDiscriminator(std::string_view discriminator) {
    return FindIf([&](const DerivedType& entry) { return entry.Discriminator == discriminator; });
}

const StudyTypePolymorphism::DerivedType* StudyTypePolymorphism::FindByViewModelDiscriminator(
    std::string_view discriminator) {
    return FindIf([&](const DerivedType& entry) { return entry.ViewModelDiscriminator == discriminator; });
}

}  // namespace Ulzo::JsonConverters
