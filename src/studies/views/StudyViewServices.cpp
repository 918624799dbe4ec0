/*
 * Returns the shared failure reporter when one is set, leaving the logger unused; otherwise each
 * call asks CreateFrom for one that takes the logger over.
 */
#include "studies/views/StudyViewServices.h"

#include "failure_reporting/OperationFailureReporter.h"

namespace Vantel::Controls::SwissEph {

std::shared_ptr<MessageDialogs::Services::Interfaces::IOperationFailureReporter> StudyViewServices::FailureReporterOrOwn(
    Logging::Logger logger) const {
    if (FailureReporter) return FailureReporter;
    return MessageDialogs::Services::OperationFailureReporter::CreateFrom(MessageDialogs, std::move(logger));
}

}  // namespace Vantel::Controls::SwissEph
