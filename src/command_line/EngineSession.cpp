/*
 * Starts the ephemeris engine for the length of one command: the data files are checked first,
 * then the worker pool is started, and the destructor lets go in the reverse order.
 */
#include "command_line/EngineSession.h"

#include "command_line/CommandLineError.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

namespace Ulzo::CommandLine {

EngineSession::EngineSession() {
    const auto check = EphemerisEngine::EphemerisLifetime::Initialize();
    if (!check.IsComplete) {
        std::string files;
        for (const auto& file : check.MissingCoreFiles) files += (files.empty() ? "" : ", ") + file;
        // Thrown before the pool is started; the destructor does not run then.
        throw CommandLineError("ulzo: Swiss Ephemeris data files are missing from '" + check.Directory + "': " + files,
                               ExitStatus::MissingEphemerisData);
    }
    EphemerisEngine::SwissEphemerisThreadPool::Initialize().get();
}

EngineSession::~EngineSession() {
    EphemerisEngine::SwissEphemerisThreadPool::Shutdown();
    lifetime_.Dispose();
}

}  // namespace Ulzo::CommandLine
