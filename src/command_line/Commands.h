#pragma once

#include <QStringList>

namespace Ulzo::CommandLine {

// Each subcommand, given the arguments after its name; returns the exit
// status and throws CommandLineError for a fault of the arguments or input.
int RunCommand(const QStringList& arguments);
int TableCommand(const QStringList& arguments);
int EventsCommand(const QStringList& arguments);

}  // namespace Ulzo::CommandLine
