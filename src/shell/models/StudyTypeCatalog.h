#pragma once

#include <typeindex>
#include <vector>

#include "shell/models/StudyTypeDescriptor.h"

namespace Ulzo::Models {

// The three kinds of study, built once on first use and shared read-only by
// every thread; whatever must know which kinds exist asks here.
class StudyTypeCatalog {
public:
    static const StudyTypeDescriptor& GeocentricEphemerides();
    static const StudyTypeDescriptor& TopocentricEphemerides();
    static const StudyTypeDescriptor& HeliocentricEphemerides();
    // Geocentric, topocentric, heliocentric: the same objects as above.
    static const std::vector<const StudyTypeDescriptor*>& All();

    // The first kind whose model class is exactly `modelType` (a base class
    // matches nothing).
    static bool TryGetByModelType(std::type_index modelType, const StudyTypeDescriptor*& descriptor);

    // The view-model half of a kind lives in the view-model library, which
    // this one cannot depend on; that library binds it here once, before any
    // other thread reads the catalog. Unknown model types are ignored.
    static void BindViewModel(std::type_index modelType, std::type_index viewModelType,
                              StudyTypeDescriptor::ViewModelFactory createViewModel);
};

}  // namespace Ulzo::Models
