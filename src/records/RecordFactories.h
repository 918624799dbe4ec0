#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/CellFormat.h"
#include "ephemeris/IanaTimeZone.h"
#include "ephemeris/StudyEnums.h"
#include "records/Record.h"
#include "records/StepInstant.h"
#include "records/TimeColumns.h"

namespace Ulzo::Records {

enum class RecordMetricType : int32_t {
    Longitude = 0,
    RightAscension = 1,
    Latitude = 2,
    Declination = 3,
    SignCoordinate = 4,
    Speed = 5,
    Distance = 6,
    // Columns of the record's instant rather than of a body.
    DeltaT = 7,
    JulianDay = 8,
    UtcIso = 9,
};

// Whether a column belongs to the record's instant, shown whenever the study
// has it, rather than to a body's position, shown as the metric choice says.
inline bool IsInstantColumn(RecordMetricType type) { return type >= RecordMetricType::DeltaT; }

// One column of a study's records.
struct RecordMetric {
    std::string Header;
    RecordMetricType Type;
    friend bool operator==(const RecordMetric&, const RecordMetric&) = default;
};

class BaseRecordFactory {
public:
    explicit BaseRecordFactory(EphemerisEngine::ReferencePlane referencePlane) : referencePlane_(referencePlane) {}
    virtual ~BaseRecordFactory() = default;

    EphemerisEngine::ReferencePlane GetReferencePlane() const { return referencePlane_; }
    const std::vector<RecordMetric>& RecordMetrics() const { return recordMetrics_; }

protected:
    std::vector<RecordMetric> recordMetrics_;

private:
    EphemerisEngine::ReferencePlane referencePlane_;
};

// Five columns per body: longitude or right ascension, sign, latitude or
// declination, distance, speed; before them the study's time columns, if any.
class EphemerisRecordFactory final : public BaseRecordFactory {
public:
    static constexpr size_t CellsPerBody = 5;

    // `decimalSeparator` defaults to the user's culture, read once here rather
    // than for every cell.
    explicit EphemerisRecordFactory(EphemerisEngine::ReferencePlane referencePlane,
                                    std::optional<char> decimalSeparator = std::nullopt,
                                    EphemerisEngine::CellFormat format = {},
                                    TimeColumnCells timeColumns = {{}, EphemerisEngine::TimeScale::Local});

    void SetupMetrics(const std::vector<EphemerisEngine::Body>& bodies);
    // `positions` are in the order of the bodies given to SetupMetrics.
    Ulzo::Records::Record BuildRecord(const EphemerisEngine::DateTimeUTC& instant, std::string_view timeZoneId,
                                      RecordType recordType,
                                      const std::vector<EphemerisEngine::BodyPosition>& positions) {
        return BuildRecord(StepInstant(instant), timeZoneId, recordType, positions);
    }
    // The record of a step whose Date Time may read another clock than the zone's.
    Ulzo::Records::Record BuildRecord(const StepInstant& instant, std::string_view timeZoneId, RecordType recordType,
                                      const std::vector<EphemerisEngine::BodyPosition>& positions);

    // A value settled to two places beyond the format's and cut (not
    // rounded) to them (7 and 5 by default), with the factory's decimal
    // separator; the raw value rounded when it cannot be settled. `wrap`
    // turns a settled 360 into 0.
    std::string MetricText(double value, bool wrap) const;
    // How many cells lead each record before the bodies' cells.
    std::size_t TimeCellCount() const { return timeColumns_.Columns().Count(); }

private:
    // The body's five cells written at `at`, each one's end from `start` into
    // `ends`; returns the end of the last.
    char* WriteBodyCells(char* at, const char* start, const EphemerisEngine::BodyPosition& position,
                         std::uint32_t* ends) const;
    const EphemerisEngine::IanaTimeZone& ZoneFor(std::string_view timeZoneId);

    EphemerisEngine::CellText cellText_;
    TimeColumnCells timeColumns_;
    std::optional<EphemerisEngine::IanaTimeZone> zone_;
    // cellTexts_ holds at least `bytes` bytes.
    void RoomFor(std::size_t bytes);

    // Reused for every record, so a record costs no text allocations but its
    // own block. Only the first bytes of cellTexts_ are the record's cells.
    std::string cellTexts_;
    std::string timeTexts_;
    std::vector<std::uint32_t> cellEnds_;
};

}  // namespace Ulzo::Records
