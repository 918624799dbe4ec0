/*
 * Keeps one line of standard error up to date by starting each report with a carriage return; an
 * empty function stands for no reporting.
 */
#include "command_line/Progress.h"

#include <unistd.h>

#include <cstdio>

namespace Ulzo::CommandLine {

Progress::Progress() : shown_(::isatty(STDERR_FILENO) == 1) {}

std::function<void(int)> Progress::For(std::string what) const {
    if (!shown_) return {};
    return [what = std::move(what)](int percent) {
        std::fprintf(stderr, "\r%s: %d%%", what.c_str(), percent);
        std::fflush(stderr);
    };
}

void Progress::Done(const std::string& what) const {
    if (shown_) std::fprintf(stderr, "\r%s: 100%%\n", what.c_str());
}

}  // namespace Ulzo::CommandLine
