#pragma once

#include <cstddef>
#include <typeindex>
#include <vector>

#include "workspace_models/StudyTypeDescriptor.h"

namespace Ulzo::WorkspaceModels {

// The kinds of study, built once on first use and shared read-only by every
// thread; whatever must know which kinds exist iterates All().
class StudyTypeCatalog {
public:
    static const StudyTypeDescriptor& GeocentricEphemerides();
    static const StudyTypeDescriptor& TopocentricEphemerides();
    static const StudyTypeDescriptor& HeliocentricEphemerides();
    // Every kind in the order the window offers them (geocentric,
    // topocentric, heliocentric first): the same objects as above.
    static const std::vector<const StudyTypeDescriptor*>& All();

    // The first kind whose model class is exactly `modelType` (a base class
    // matches nothing).
    static bool TryGetByModelType(std::type_index modelType, const StudyTypeDescriptor*& descriptor);
    // The kind whose bound view-model class is exactly `viewModelType`; null
    // for any other class, one derived from a kind's included.
    static const StudyTypeDescriptor* FindByViewModelType(std::type_index viewModelType);

    // The view-model and view halves of a kind live in libraries this one
    // cannot depend on; each binds its half here once, before any other
    // thread reads the catalog. The kind is found by its model class (view
    // model) or its view-model class (view); an unknown class is ignored.
    static void BindViewModel(std::type_index modelType, std::type_index viewModelType,
                              StudyTypeDescriptor::ViewModelFactory createViewModel);
    // Every kind's view comes in one call, which throws
    // InvalidOperationException naming a kind left without one.
    struct ViewBinding {
        std::type_index ViewModelType;
        StudyTypeDescriptor::ViewFactory Create;
        StudyTypeDescriptor::ViewBinder SetViewModel;
    };
    static void BindViews(const std::vector<ViewBinding>& views);
};

// The classes one library adds to the kinds (their view models, their views),
// listed beside them and bound to the catalog in one go.
template <class... Classes>
struct StudyKindClasses {
    static constexpr std::size_t Count = sizeof...(Classes);
};

}  // namespace Ulzo::WorkspaceModels
