/*
 * Hooks std::terminate so that a fatal exception is logged before the process ends, and offers the
 * same logger for errors reported by hand. Install and Detach change the shared state under
 * installGate, while the reports read only the atomic logger and do nothing when it is null.
 */
#include "services/LastResortExceptionHandlers.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace Ulzo::Services {

using Core::Logger;
using Core::LogLevel;

namespace {

std::mutex installGate;
std::terminate_handler previousHandler = nullptr;
bool installed = false;
// Read by the terminate handler without the gate: terminate may run while
// another thread holds it.
std::atomic<std::shared_ptr<const Logger>> currentLogger;

[[noreturn]] void OnTerminate() {
    static std::atomic_flag entered = ATOMIC_FLAG_INIT;
    // The flag lets one entry report; a further terminate, even one raised while logging, goes
    // straight on to the previous handler.
    if (!entered.test_and_set()) LastResortExceptionHandlers::ReportUnhandledException(std::current_exception(), true);
    if (const std::terminate_handler previous = previousHandler) previous();
    // Ends the process when there is no previous handler or it returns.
    std::abort();
}

}  // namespace

void LastResortExceptionHandlers::Install(const Logger& logger) {
    std::lock_guard lock(installGate);
    currentLogger.store(std::make_shared<const Logger>(logger));
    // Without this check a second Install would save OnTerminate as its own previous handler, and
    // it would call itself.
    if (!installed) {
        previousHandler = std::set_terminate(&OnTerminate);
        installed = true;
    }
}

void LastResortExceptionHandlers::Detach() {
    std::lock_guard lock(installGate);
    currentLogger.store(nullptr);
    if (installed) {
        std::set_terminate(previousHandler);
        previousHandler = nullptr;
        installed = false;
    }
}

void LastResortExceptionHandlers::ReportUnhandledException(std::exception_ptr error, bool isTerminating) {
    if (const auto logger = currentLogger.load())
        logger->Log(LogLevel::Critical, error, "Unhandled exception (terminating: {IsTerminating})", isTerminating);
}

void LastResortExceptionHandlers::ReportUnobservedTaskException(std::exception_ptr error) {
    if (const auto logger = currentLogger.load()) logger->Log(LogLevel::Error, error, "Unobserved task exception");
}

}  // namespace Ulzo::Services
