#pragma once

#include "ephemeris/EphemerisLifetime.h"

namespace Ulzo::CommandLine {

// The Swiss Ephemeris as the window sets it up: its data folder beside the
// executable and the worker pool, both let go of at the end. Throws a
// CommandLineError of MissingEphemerisData naming the folder and the files
// when core data files are missing, rather than computing from the
// library's less precise built-in ephemeris without a word.
class EngineSession {
public:
    EngineSession();
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

private:
    EphemerisEngine::EphemerisLifetime lifetime_;
};

}  // namespace Ulzo::CommandLine
