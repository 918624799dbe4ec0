/*
 * Records a SIGINT in one flag shared by the whole process, which each new Interruption clears
 * before it installs the handler.
 */
#include "command_line/Interruption.h"

#include <csignal>

namespace Ulzo::CommandLine {

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) { interrupted = 1; }

}  // namespace

Interruption::Interruption() {
    interrupted = 0;
    std::signal(SIGINT, OnInterrupt);
}

Interruption::~Interruption() { std::signal(SIGINT, SIG_DFL); }

bool Interruption::Requested() const { return interrupted != 0; }

}  // namespace Ulzo::CommandLine
