/*
 * Keeps the count the owner's counter last gave and words it for display; the counter runs only in
 * Refresh, so Text shows the state as of the latest Refresh.
 */
#include "study_viewmodels/PlannedRecordCount.h"

#include "objectmodel/PropertyChange.h"
#include "study_viewmodels/StudyExportPart.h"

namespace Ulzo::StudyViewModels {

PlannedRecordCount::PlannedRecordCount(Counter counter) : counter_(std::move(counter)) {}

std::string PlannedRecordCount::Text() const {
    if (!count_) return {};
    return StudyExportPart::FormatRecordCount(static_cast<std::size_t>(*count_)) +
           (*count_ == 1 ? " record" : " records");
}

void PlannedRecordCount::Refresh() {
    // An empty counter gives no count, where calling it would throw.
    ObjectModel::AssignProperty(this, count_, counter_ ? counter_() : std::nullopt, &PlannedRecordCount::CountChanged);
}

}  // namespace Ulzo::StudyViewModels
