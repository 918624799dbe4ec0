/*
 * Gives a failure to the handler if there is one, and logs it when there is none or when the
 * handler itself throws.
 */
#include "services/AppServices/WhenReady.h"

#include "core/Logging.h"

namespace Vantel::AppServices::Core::Detail {

namespace {
constexpr const char* LoggerCategory = "Ulzo.WhenReady";
}  // namespace

void DeliverFailure(std::exception_ptr error, const FailureHandler& onFailure) {
    if (onFailure) {
        try {
            onFailure(error);
            return;
        } catch (...) {
            // Both errors get logged: the handler's own here, the original one below.
            Logging::GetLogger(LoggerCategory).LogError(std::current_exception(), "Reporting a failure failed");
        }
    }
    Logging::GetLogger(LoggerCategory).LogError(error, "An awaited step failed");
}

}  // namespace Vantel::AppServices::Core::Detail
