/*
 * Turns a step's instant into the cells of the chosen time columns. AppendMetrics and AppendCells
 * test the same flags in the same order, which is what keeps each header over its own cell; a
 * change to one needs the same change in the other.
 */
#include "records/TimeColumns.h"

#include <cmath>
#include <cstdio>

#include "ephemeris/Compute.h"
#include "ephemeris/Ephemeris.h"
#include "records/RecordFactories.h"

namespace Ulzo::Records {

using EphemerisEngine::TimeScale;

void TimeColumnCells::AppendMetrics(std::vector<RecordMetric>& metrics) const {
    if (columns_.DeltaT) metrics.push_back({"ΔT (s)", RecordMetricType::DeltaT});
    if (columns_.JulianDay) metrics.push_back({JulianDayHeader(scale_), RecordMetricType::JulianDay});
    if (columns_.Utc) metrics.push_back({"UTC", RecordMetricType::UtcIso});
}

void TimeColumnCells::AppendCells(const StepInstant& instant, const EphemerisEngine::CellText& cellText,
                                  std::string& texts, std::vector<std::uint32_t>& ends) const {
    // Cells run together in `texts` and only these offsets part them: "63.829" then
    // "2451545.000000" in an empty string give ends 6 and 20.
    const auto endCell = [&] { ends.push_back(static_cast<std::uint32_t>(texts.size())); };
    if (columns_.DeltaT) {
        // Takes the UTC reading's day, not instant.JulianDay, which is in terrestrial time for a
        // TT study.
        cellText.AppendDecimal(texts, DeltaTSeconds(instant.Utc.JulianDayNbr()), DeltaTDecimals, false);
        endCell();
    }
    if (columns_.JulianDay) {
        // The day the positions were computed at: terrestrial time for a TT
        // study, universal time otherwise.
        cellText.AppendDecimal(texts, instant.JulianDay, JulianDayDecimals, false);
        endCell();
    }
    if (columns_.Utc) {
        AppendUtcIso(texts, instant.Utc);
        endCell();
    }
}

double TimeColumnCells::DeltaTSeconds(double julianDayUt) {
    EphemerisEngine::Ephemeris::EnsureThreadInitialized();
    char error[EphemerisEngine::Compute::ErrorTextCapacity] = {};
    // The library answers in days, hence the factor: 0.00074 days is about 63.9 s.
    return EphemerisEngine::Compute::swe_deltat_ex(julianDayUt, EphemerisEngine::Flags::SwissEphemeris, error) *
           86400.0;
}

void TimeColumnCells::AppendUtcIso(std::string& out, const EphemerisEngine::DateTimeUTC& utc) {
    char text[32];
    // Seconds are cut, not rounded: 59.97 reads 59, where rounding would print an invalid 60.
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.Year(), utc.Month(),
                                     utc.Day(), utc.Hour(), utc.Minute(), static_cast<int>(std::floor(utc.Seconds())));
    out.append(text, static_cast<std::size_t>(length));
}

std::string TimeColumnCells::JulianDayHeader(TimeScale scale) {
    return scale == TimeScale::Tt ? "Julian Day (TT)" : "Julian Day (UT)";
}

}  // namespace Ulzo::Records
