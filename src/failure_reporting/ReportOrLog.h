#pragma once

#include <exception>
#include <string>

#include "failure_reporting/IOperationFailureReporter.h"

class QWidget;

namespace Ulzo::FailureReporting {

// Reports a failure where nothing above would see an exception (a
// continuation, a posted step). Should there be no reporter, or should it
// fail itself, the log keeps the error instead. Lets nothing out.
void ReportOrLog(FailureReporting::IOperationFailureReporter* reporter, std::exception_ptr error,
                 const std::string& operation, QWidget* owner);

}  // namespace Ulzo::FailureReporting
