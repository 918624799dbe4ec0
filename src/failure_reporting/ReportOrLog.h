#pragma once

#include <exception>
#include <string>

#include "failure_reporting/IOperationFailureReporter.h"

class QWidget;

namespace Vantel::MessageDialogs::Services {

// Reports a failure where nothing above would see an exception (a
// continuation, a posted step). Should there be no reporter, or should it
// fail itself, the log keeps the error instead. Lets nothing out.
void ReportOrLog(Interfaces::IOperationFailureReporter* reporter, std::exception_ptr error,
                 const std::string& operation, QWidget* owner);

}  // namespace Vantel::MessageDialogs::Services
