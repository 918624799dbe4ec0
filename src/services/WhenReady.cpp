/*
 * A handler that throws leads to two log entries, its own error first and then the original one,
 * because only a handler that returns normally ends the function early.
 */
#include "services/WhenReady.h"

#include "core/Logging.h"

namespace Ulzo::Services::Detail {

namespace {
constexpr const char* LoggerCategory = "Ulzo.WhenReady";
}  // namespace

void DeliverFailure(std::exception_ptr error, const FailureHandler& onFailure) {
    if (onFailure) {
        try {
            onFailure(error);
            return;
        } catch (...) {
            Core::GetLogger(LoggerCategory).LogError(std::current_exception(), "Reporting a failure failed");
        }
    }
    Core::GetLogger(LoggerCategory).LogError(error, "An awaited step failed");
}

}  // namespace Ulzo::Services::Detail
