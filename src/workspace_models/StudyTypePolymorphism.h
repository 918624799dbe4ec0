#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "records/Studies.h"

namespace Ulzo::WorkspaceModels {

// The concrete study classes a list of studies may hold, each under its
// "$type" discriminator (its simple class name): the catalog's kinds, in its
// order. Writing a
// study of another class and reading another discriminator both fail.
class StudyTypePolymorphism {
public:
    using EphemeridesStudy = Ulzo::Records::EphemeridesStudy;
    // The constructor arguments of a study, as read from its members.
    using Construct = std::function<std::shared_ptr<EphemeridesStudy>(
        std::string name, std::optional<Ulzo::EphemerisEngine::Location> location,
        Ulzo::EphemerisEngine::ZodiacSystem zodiacSystem, Ulzo::EphemerisEngine::CoordinateOrigin coordinateOrigin,
        Ulzo::EphemerisEngine::ReferencePlane referencePlane, Ulzo::EphemerisEngine::LocalDateTime startDateTime,
        Ulzo::EphemerisEngine::LocalDateTime endDateTime)>;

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

}  // namespace Ulzo::WorkspaceModels
