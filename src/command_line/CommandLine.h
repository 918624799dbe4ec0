#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <memory>
#include <span>

namespace Ulzo::CommandLine {

// A subcommand the executable offers besides run, table and events: one that
// needs more of Qt than QtCore lives in a library above this one and is handed in.
struct Subcommand {
    const char* Name;
    const char* Summary;
    // Given the arguments after its name; returns the exit status and throws
    // CommandLineError for a fault of the arguments or input.
    int (*Run)(const QStringList& arguments);
    // The application object it runs on; a QCoreApplication when null.
    std::unique_ptr<QCoreApplication> (*Application)(int& argc, char** argv) = nullptr;
};

// Whether the arguments ask for the command line rather than the window: a
// subcommand, --help or --version, or anything else starting with "-" or
// naming no file that could be a workspace (a mistyped subcommand, refused
// without a window). No argument, or a path, opens the window.
bool TakesCommandLine(int argc, char** argv, std::span<const Subcommand> more = {});

// Runs the subcommand on its application object (a QCoreApplication unless
// it names another), with no display; returns the process's exit status
// (see ExitStatus).
int Main(int argc, char** argv, std::span<const Subcommand> more = {});

}  // namespace Ulzo::CommandLine
