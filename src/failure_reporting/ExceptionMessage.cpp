/*
 * Each function rethrows the held error, since an exception_ptr gives no direct view of its
 * content, and lets the catch clauses pick the answer.
 */
#include "failure_reporting/ExceptionMessage.h"

#include "core/Exceptions.h"

namespace Ulzo::FailureReporting {

std::string ExceptionMessage(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined, so it is answered first.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "An unknown error occurred.";
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const Core::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Ulzo::FailureReporting
