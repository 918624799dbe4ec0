#pragma once

#include "command_line/CommandLine.h"

namespace Ulzo::ChartCommand {

// `ulzo chart WORKSPACE`: one study's chart written as PNG, SVG or PDF, on a
// QGuiApplication of the offscreen platform unless the user named another.
const CommandLine::Subcommand& ChartSubcommand();

}  // namespace Ulzo::ChartCommand
