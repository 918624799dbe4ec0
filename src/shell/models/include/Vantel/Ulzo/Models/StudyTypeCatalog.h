#pragma once

#include <typeindex>
#include <vector>

#include "Vantel/Ulzo/Models/StudyTypeDescriptor.h"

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
};

}  // namespace Ulzo::Models
