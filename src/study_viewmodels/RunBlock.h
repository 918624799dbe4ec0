#pragma once

#include <string>

namespace Ulzo::StudyViewModels {

// The setting a study's run waits for.
enum class RunSetting { StartDate, EndDate, Interval, Bodies, Metrics };

// Why Run is not offered: the setting to mend and a short reason, shown on
// the Run button and on that setting's field.
struct RunBlock {
    RunSetting Setting;
    std::string Reason;
    bool operator==(const RunBlock&) const = default;
};

}  // namespace Ulzo::StudyViewModels
