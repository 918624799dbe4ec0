#pragma once

#include <memory>

#include "records/Studies.h"

namespace Ulzo::CommandLine {

class CommandParser;

// The options that make a study without a workspace file, each named after
// the study's setting in the window (documented in `ulzo table --help`).
void AddStudyOptions(CommandParser& parser);

// The study the options describe; a fault names its option. Checked by the
// rules a workspace file's studies are held to.
std::shared_ptr<Ulzo::Records::EphemeridesStudy> StudyFromOptions(const CommandParser& parser);

}  // namespace Ulzo::CommandLine
