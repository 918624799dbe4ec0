#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Ulzo::CommandLine {

// Opens a temporary file beside each path ("-" is the standard output), hands `write` a stream per
// target in their order, and puts the files in place only once `write`
// returns: should it throw (a failure, Ctrl+C), no file is left behind and
// the files that were there stay as they were.
void WriteToTargets(const std::vector<std::string>& paths,
                    const std::function<void(const std::vector<std::ostream*>& streams)>& write);

}  // namespace Ulzo::CommandLine
