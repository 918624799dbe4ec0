#pragma once

#include <optional>

#include "ephemeris/StudyEnums.h"
#include "study_viewmodels/AyanamsaAndFormatSettings.h"
#include "study_viewmodels/ChangeNotifier.h"
#include "study_viewmodels/EnumChoiceFacet.h"

namespace Ulzo::StudyViewModels {

// What the ayanamsa and cell-format fields read and write: a study's
// settings, or the defaults new studies take. Changes are raised through
// Notifier().
class IAyanamsaAndFormatHost {
public:
    virtual ~IAyanamsaAndFormatHost() = default;
    virtual bool IsLocked() const = 0;
    virtual EnumChoiceFacet<EphemerisEngine::ZodiacSystem>& ZodiacSystemChoice() = 0;
    virtual EnumChoiceFacet<EphemerisEngine::ReferencePlane>& ReferencePlaneChoice() = 0;
    virtual ChangeNotifier& Notifier() = 0;
    // The ayanamsa and the cell format, with their own change signals.
    virtual AyanamsaAndFormatSettings& AyanamsaAndFormat() = 0;
    // The ayanamsa's value in degrees at the first instant, as the export
    // header states it; none where it cannot be computed.
    virtual std::optional<double> AyanamsaAtStart() const { return std::nullopt; }
};

}  // namespace Ulzo::StudyViewModels
