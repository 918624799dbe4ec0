#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ephemeris/CellFormat.h"
#include "ephemeris/StudyEnums.h"
#include "records/StepInstant.h"

namespace Ulzo::Records {

struct RecordMetric;

// The columns of a record's instant a study may add beside Date Time: ΔT,
// the Julian day in the study's time scale and UTC as ISO 8601. They belong to
// the record, not to a body, and lead its cells in this order.
struct TimeColumns {
    bool DeltaT = false;
    bool JulianDay = false;
    bool Utc = false;

    bool IsDefault() const { return *this == TimeColumns{}; }
    bool operator==(const TimeColumns&) const = default;
    std::size_t Count() const { return std::size_t{DeltaT} + std::size_t{JulianDay} + std::size_t{Utc}; }
};

// The cells of a study's time columns for each step, in the cell text's
// decimal separator; nothing is computed for a column that is off.
class TimeColumnCells {
public:
    static constexpr int DeltaTDecimals = 3;
    static constexpr int JulianDayDecimals = 6;

    TimeColumnCells(TimeColumns columns, EphemerisEngine::TimeScale scale) : columns_(columns), scale_(scale) {}

    const TimeColumns& Columns() const { return columns_; }
    // The columns' headers and types, appended in cell order.
    void AppendMetrics(std::vector<RecordMetric>& metrics) const;
    // The step's cells appended to `texts`, each end to `ends`.
    void AppendCells(const StepInstant& instant, const EphemerisEngine::CellText& cellText, std::string& texts,
                     std::vector<std::uint32_t>& ends) const;

    // ΔT (TT − UT) in seconds at a Julian day of universal time, from the
    // library's model for its data files.
    static double DeltaTSeconds(double julianDayUt);
    // "2000-01-01T05:00:00Z": the instant's UTC reading to the second.
    static void AppendUtcIso(std::string& out, const EphemerisEngine::DateTimeUTC& utc);
    // "Julian Day (TT)" or "Julian Day (UT)": the scale a study's Julian days are counted in.
    static std::string JulianDayHeader(EphemerisEngine::TimeScale scale);

private:
    TimeColumns columns_;
    EphemerisEngine::TimeScale scale_;
};

}  // namespace Ulzo::Records
