#pragma once

#include <string>

namespace Ulzo::StudyViewModels {

// The study whose run began; the workspace counts running studies by it.
struct GenerationStartedEventArgs {
    std::string StudyId;
};

// The study whose run ended, whatever the outcome.
struct GenerationStoppedEventArgs {
    std::string StudyId;
};

}  // namespace Ulzo::StudyViewModels
