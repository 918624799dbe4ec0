#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "command_line/WorkspaceFile.h"

namespace Ulzo::CommandLine {

class CommandParser;

// The workspace file as the one positional argument, and --study; `verb`
// says what is done with a study ("Runs").
void AddWorkspaceArguments(CommandParser& parser, const QString& verb);

// The workspace file named on the command line, read as the window opens
// it; a fault is a CommandLineError naming the file.
std::shared_ptr<HeadlessWorkspace> ReadWorkspaceFile(WorkspaceFile& file, const QString& path);

// The studies --study names (every one without it), in the file's order;
// a name no study has is a fault naming it.
std::vector<Ulzo::Records::EphemeridesStudy*> ChosenStudies(const HeadlessWorkspace& workspace,
                                                            const CommandParser& parser, const QString& path);

// The entry of the workspace that holds `study`.
const HeadlessStudy& EntryOf(const HeadlessWorkspace& workspace, const Ulzo::Records::Study* study);

}  // namespace Ulzo::CommandLine
