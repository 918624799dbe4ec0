/*
 * Translates between the study names stored in files and the classes that implement them. The
 * table is copied from the catalog once, and the three lookups share one linear search, differing
 * only in the field they compare. A miss is a null pointer, which the caller has to turn into an
 * error.
 */
#include "workspace_models/StudyTypePolymorphism.h"

#include <algorithm>

#include "workspace_models/StudyTypeCatalog.h"

namespace Ulzo::WorkspaceModels {

namespace {

template <class Predicate>
const StudyTypePolymorphism::DerivedType* FindIf(Predicate predicate) {
    const auto& types = StudyTypePolymorphism::DerivedTypes();
    const auto it = std::find_if(types.begin(), types.end(), predicate);
    // Points into the static table, so it stays valid until the program ends.
    return it == types.end() ? nullptr : &*it;
}

}  // namespace

const std::vector<StudyTypePolymorphism::DerivedType>& StudyTypePolymorphism::DerivedTypes() {
    // Copies only what the catalog sets when it is built, so it makes no difference whether view
    // models are bound before or after this first runs.
    static const std::vector<DerivedType> types = [] {
        std::vector<DerivedType> entries;
        for (const auto* kind : StudyTypeCatalog::All()) {
            const auto& texts = kind->Texts();
            entries.push_back(
                {texts.ModelTypeName, kind->ModelType(), texts.ViewModelTypeName, kind->ModelConstructorFunction()});
        }
        return entries;
    }();
    return types;
}

const StudyTypePolymorphism::DerivedType* StudyTypePolymorphism::FindByModelType(const std::type_index& type) {
    return FindIf([&](const DerivedType& entry) { return entry.ModelType == type; });
}

const StudyTypePolymorphism::DerivedType* StudyTypePolymorphism::FindByDiscriminator(std::string_view discriminator) {
    return FindIf([&](const DerivedType& entry) { return entry.Discriminator == discriminator; });
}

const StudyTypePolymorphism::DerivedType* StudyTypePolymorphism::FindByViewModelDiscriminator(
    std::string_view discriminator) {
    return FindIf([&](const DerivedType& entry) { return entry.ViewModelDiscriminator == discriminator; });
}

}  // namespace Ulzo::WorkspaceModels
