#pragma once

#include <exception>

#include "core/Logging.h"

namespace Ulzo::Services {

// Routes errors that nothing else caught into the log. An exception that
// escapes a thread ends the process through std::terminate; the handler logs
// it at Critical first and then lets the previous handler end the process as
// before. Work that nobody waits for (detached threads, abandoned futures)
// reports its failure through ReportUnobservedTaskException, and an event
// loop's last catch reports through ReportUnhandledException.
class LastResortExceptionHandlers {
public:
    // Installing again replaces the earlier logger and handler.
    static void Install(const Core::Logger& logger);
    static void Detach();

    // "Unhandled exception (terminating: {IsTerminating})" at Critical.
    static void ReportUnhandledException(std::exception_ptr error, bool isTerminating);
    // "Unobserved task exception" at Error.
    static void ReportUnobservedTaskException(std::exception_ptr error);
};

}  // namespace Ulzo::Services
