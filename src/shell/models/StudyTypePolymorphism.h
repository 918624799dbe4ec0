#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "records/Studies.h"

namespace Ulzo::JsonConverters {

// The concrete study classes a list of studies may hold, each under its
// "$type" discriminator (its simple class name): the catalog's kinds, in its
// order. Writing a
// study of another class and reading another discriminator both fail.
class StudyTypePolymorphism {
public:
    using EphemeridesStudy = Vantel::RecordGenerators::Studies::EphemeridesStudy;
    // The constructor arguments of a study, as read from its members.
    using Construct = std::function<std::shared_ptr<EphemeridesStudy>(
        std::string name, std::optional<Vantel::SwissEphemeris::Location> location,
        Vantel::SwissEphemeris::ZodiacSystem zodiacSystem,
        Vantel::SwissEphemeris::CoordinateOrigin coordinateOrigin, Vantel::SwissEphemeris::ReferencePlane referencePlane,
        Vantel::SwissEphemeris::LocalDateTime startDateTime, Vantel::SwissEphemeris::LocalDateTime endDateTime)>;

    struct DerivedType {
        std::string Discriminator;
        std::type_index ModelType;
        // Discriminator of the study view model that wraps the kind in the
        // older layout, which is also its member name there without the suffix.
        std::string ViewModelDiscriminator;
        Construct Create;
    };

    static constexpr std::string_view DiscriminatorMember = "$type";

    static const std::vector<DerivedType>& DerivedTypes();
    // Exact class identity; a class derived from a registered one is not it.
    static const DerivedType* FindByModelType(const std::type_index& type);
    static const DerivedType* FindByDiscriminator(std::string_view discriminator);
    static const DerivedType* FindByViewModelDiscriminator(std::string_view discriminator);
};

}  // namespace Ulzo::JsonConverters
