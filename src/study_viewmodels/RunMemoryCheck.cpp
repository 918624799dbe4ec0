/*
 * Decides whether a planned run needs a confirmation because of its memory, and words that
 * question. The estimated size of the new records is weighed against a share of the available
 * memory plus what the records released beforehand would give back. FormatBytes writes the sizes
 * that appear in the text.
 */
#include "study_viewmodels/RunMemoryCheck.h"

#include <cmath>
#include <cstdio>

#include "core/Culture.h"
#include "records/RecordGenerators.h"
#include "records/RecordMemoryEstimate.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"

namespace Ulzo::StudyViewModels {

using Ulzo::Records::RecordMemoryEstimate;

// The share is spelled out as "half" in the sentence below, so changing the constant stops the
// build until the wording follows.
static_assert(RunMemoryCheck::AvailableShare == 0.5, "the question speaks of half the available memory");

std::optional<std::string> RunMemoryCheck::Question(double records, std::size_t cellsPerRecord,
                                                    std::size_t releasedRecords,
                                                    std::optional<std::uint64_t> availableBytes) {
    if (!availableBytes || !std::isfinite(records) || records <= 0) return std::nullopt;
    const auto allowed = Ulzo::Records::SteppingRecordGeneratorBase::AllowedRecordCount(cellsPerRecord);
    if (records > static_cast<double>(allowed)) return std::nullopt;
    const double needed = RecordMemoryEstimate::Bytes(records, cellsPerRecord);
    // The records a run clears first come back before it makes its own.
    const double released = RecordMemoryEstimate::Bytes(static_cast<double>(releasedRecords), cellsPerRecord);
    // With 8 GB available and 2 GB released the limit is 5 GB: needing exactly 5 GB passes, 5.5 GB
    // asks. Released memory only raises the limit, so the sentence's "more than half" of the
    // available 8 GB holds whenever it is shown.
    if (needed <= AvailableShare * (static_cast<double>(*availableBytes) + released)) return std::nullopt;
    return "This run would make about " +
           EphemeridesStudyViewModel::FormatRecordCount(static_cast<std::size_t>(std::llround(records))) +
           " records and need about " + FormatBytes(needed) + " of memory, more than half of the " +
           FormatBytes(static_cast<double>(*availableBytes)) +
           " this computer has available. Choose a longer interval, a shorter date range or fewer bodies. "
           "Run it anyway?";
}

std::string RunMemoryCheck::FormatBytes(double bytes) {
    char text[32];
    if (bytes >= 1e9) {
        std::snprintf(text, sizeof text, "%.1f GB", bytes / 1e9);
        std::string formatted(text);
        const auto point = formatted.find('.');
        // The number is printed first and its point then exchanged for the current culture's
        // separator; text without a point stays as printed.
        if (point != std::string::npos) formatted[point] = Core::Culture::Current()->DecimalSeparator;
        return formatted;
    }
    std::snprintf(text, sizeof text, "%.0f MB", bytes / 1e6);
    return text;
}

}  // namespace Ulzo::StudyViewModels
