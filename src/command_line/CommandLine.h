#pragma once

namespace Ulzo::CommandLine {

// Whether the arguments ask for the command line rather than the window: a
// subcommand, --help or --version, or anything else starting with "-" or
// naming no file that could be a workspace (a mistyped subcommand, refused
// without a window). No argument, or a path, opens the window.
bool TakesCommandLine(int argc, char** argv);

// Runs the subcommand on a QCoreApplication, with no display; returns the
// process's exit status (see ExitStatus).
int Main(int argc, char** argv);

}  // namespace Ulzo::CommandLine
