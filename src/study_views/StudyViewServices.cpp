/*
 * Picks the failure reporter for a view: the one handed in, else one created over MessageDialogs,
 * which is not stored, so a later call asks for one again.
 */
#include "study_views/StudyViewServices.h"

#include "failure_reporting/OperationFailureReporter.h"

namespace Ulzo::StudyViews {

std::shared_ptr<FailureReporting::IOperationFailureReporter> StudyViewServices::FailureReporterOrOwn(
    Core::Logger logger) const {
    if (FailureReporter) return FailureReporter;
    return FailureReporting::OperationFailureReporter::CreateFrom(MessageDialogs, std::move(logger));
}

}  // namespace Ulzo::StudyViews
