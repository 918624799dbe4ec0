#pragma once

#include <vector>

#include "chart_command/ChartRequest.h"
#include "chart_views/ChartScene.h"
#include "events/Event.h"
#include "records/Record.h"

namespace Ulzo::Records {
class EphemeridesStudy;
}

namespace Ulzo::ChartCommand {

// The scene the study's Chart tab shows on first sight of `records`: the
// whole range, every body, the light theme, the study's reference lines
// where the metric takes a modulus, and `events` marked on their bodies' lines.
ChartViews::ChartScene StudyChartScene(const Records::EphemeridesStudy& study,
                                       const std::vector<Records::Record>& records,
                                       const std::vector<Events::Event>& events, const ChartRequest& request);

}  // namespace Ulzo::ChartCommand
