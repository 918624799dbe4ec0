#pragma once

#include <vector>

#include "records/RecordsExporterService.h"

namespace Ulzo::Records {
class EphemeridesStudy;
}
namespace Ulzo::StudyLayouts {
class DataGridLayout;
}

namespace Ulzo::CommandLine {

// The columns the window's Export Records writes for a study just opened:
// those its records grid shows, in their order. The grid makes the date and
// every cell of the study's metrics, hiding the cells of unticked metrics and
// the signs off the ecliptic, which hold nothing there; then the layout stored
// in the workspace (when it holds one, else the user's default layout of the
// study's kind in the data folder) moves and hides them as the window applies
// it, the date kept first.
std::vector<Ulzo::Records::ExportColumn> GridColumns(Ulzo::Records::EphemeridesStudy& study,
                                                     const Ulzo::StudyLayouts::DataGridLayout* stored);

}  // namespace Ulzo::CommandLine
