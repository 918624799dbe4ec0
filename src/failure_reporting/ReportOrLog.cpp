/*
 * Tries the reporter first and falls back to the log, under the reporter's category, when there is
 * none or the call throws.
 */
#include "failure_reporting/ReportOrLog.h"

#include "core/Logging.h"
#include "failure_reporting/OperationFailureReporter.h"

namespace Ulzo::FailureReporting {

void ReportOrLog(IOperationFailureReporter* reporter, std::exception_ptr error, const std::string& operation,
                 QWidget* owner) {
    const auto logger = Core::GetLogger(OperationFailureReporter::LoggerCategory);
    try {
        if (reporter) {
            reporter->ReportAsync(error, operation, owner);
            return;
        }
    } catch (...) {
        // The reporter's own error is logged separately; control then falls through so the
        // original error is recorded too.
        logger.LogError(std::current_exception(), "Reporting a failure failed");
    }
    try {
        logger.LogError(error, "{Operation} failed", OperationFailureReporter::AsSentence(operation));
    } catch (...) {
        // Nowhere left to tell.
    }
}

}  // namespace Ulzo::FailureReporting
