#pragma once

#include <optional>

#include "records/Studies.h"
#include "study_viewmodels/RunBlock.h"

namespace Ulzo::StudyViewModels {

// What the settings alone tell of a run that would be refused or fail part
// way: a chosen body whose data does not cover the dates, or more records
// than a study may hold. Said before Run, in the words the run would use.
struct RunLimits {
    static std::optional<RunBlock> Check(const Ulzo::Records::EphemeridesStudy& study);
};

}  // namespace Ulzo::StudyViewModels
