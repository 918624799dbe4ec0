#pragma once

#include "editors/ObservableGeoItem.h"
#include "ephemeris/Location.h"

namespace Ulzo::Editors {

// A row of the locations editor.
class ObservableLocation final : public ObservableGeoItem {
    Q_OBJECT

public:
    // An empty row at 0, 0, already carrying the zone of that point.
    ObservableLocation();
    // The location's values as they are.
    explicit ObservableLocation(const EphemerisEngine::Location& location);
};

}  // namespace Ulzo::Editors
