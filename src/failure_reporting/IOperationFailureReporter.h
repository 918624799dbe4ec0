#pragma once

#include <QFuture>
#include <exception>
#include <string>

class QWidget;

namespace Ulzo::FailureReporting {

// Turns a failed operation into one log entry and one error dialog, worded
// the same way everywhere. The operation is a lower-case gerund phrase that
// can follow "The following error occurred while " ("saving the preset").
class IOperationFailureReporter {
public:
    virtual ~IOperationFailureReporter() = default;

    // Logs the error and shows "The following error occurred while <operation>:"
    // and the error's message.
    virtual QFuture<void> ReportAsync(std::exception_ptr exception, const std::string& operation,
                                      QWidget* owner = nullptr) = 0;
    // Logs, then shows the message as it stands.
    virtual QFuture<void> ReportMessageAsync(const std::string& message, const std::string& operation,
                                             QWidget* owner = nullptr, std::exception_ptr exception = nullptr) = 0;
    // Only logs: the error when there is one, else the message as a warning.
    virtual void Log(const std::string& operation, const std::string& message,
                     std::exception_ptr exception = nullptr) = 0;
};

}  // namespace Ulzo::FailureReporting
