// The optional columns of each record's instant: ΔT, the Julian day in the
// study's scale and UTC as ISO 8601, ahead of the bodies' cells.
#include "records/TimeColumns.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "EphemerisTestSupport.h"
#include "RecordsTestSupport.h"
#include "records/ExportHeader.h"
#include "records/RecordsExporterService.h"
#include "records/Studies.h"

using namespace Ulzo::Records;
using namespace RecordsTestSupport;
using Ulzo::EphemerisEngine::Compute;

namespace {

// Tests that call GenerateRecords run under this fixture; the two plain TESTs further down read
// settings or format text and generate nothing.
class TimeColumnsTest : public WithWorkerPool {};

// The flags stand in column order: ΔT, Julian day, UTC. So {true, false, true} below asks for ΔT
// and UTC without the Julian day.
constexpr TimeColumns AllColumns{true, true, true};

// Three hourly records of the Sun from 2000-01-01 00:00 in New York.
Ulzo::Records::EphemeridesStudy SunStudy(TimeColumns columns, TimeScale scale = TimeScale::Local) {
    // The end is exclusive: 00:00 to 03:00 in hourly steps gives the records 00:00, 01:00 and
    // 02:00. Interval is left at its default, which the tests rely on being one step.
    Ulzo::Records::EphemeridesStudy study("Sun", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                          ReferencePlane::Ecliptic, MakeLocalDateTime(2000, 1, 1),
                                          MakeLocalDateTime(2000, 1, 1, 3));
    study.Bodies = {Sun()};
    study.TimeUnit = TimeUnit::Hours;
    study.TimeColumns = columns;
    study.TimeScale = scale;
    return study;
}

// Gives the expected ΔT straight from the library. swe_deltat_ex takes a Julian day in universal
// time and returns days, hence the 86400 to reach seconds.
double LibraryDeltaTSeconds(double julianDayUt) {
    char error[Compute::ErrorTextCapacity] = {};
    return Compute::swe_deltat_ex(julianDayUt, Ulzo::EphemerisEngine::Flags::SwissEphemeris, error) * 86400.0;
}

// Formats an expected number with the CellText writer, so that expectation and cell compare as
// text, digit for digit. With '.' as the separator the result also suits std::stod.
std::string Cut(double value, int places) {
    std::string text;
    Ulzo::EphemerisEngine::CellText({}, '.').AppendDecimal(text, value, places, false);
    return text;
}

}  // namespace

TEST_F(TimeColumnsTest, TheColumnsLeadTheCellsWithTheLibrarysValues) {
    // New York is five hours behind UTC in January, so its midnight is 05:00 UTC.
    const double midnightInNewYork = EphemerisTestSupport::JulDayUtc(2000, 1, 1, 5);
    const struct {
        TimeScale Scale;
        std::string JulianDayHeader;
        double FirstJulianDay;
    } cases[]{
        {TimeScale::Local, "Julian Day (UT)", midnightInNewYork},
        // The TT study's 00:00 is terrestrial time, its Julian day J2000 less half a day.
        {TimeScale::Tt, "Julian Day (TT)", 2451544.5},
    };
    for (const auto& c : cases) {
        auto study = SunStudy(AllColumns, c.Scale);
        study.GenerateRecords(nullptr, {});
        ASSERT_EQ(study.Records.size(), 3u) << Description(c.Scale);
        const auto& metrics = study.RecordMetrics();
        // Three time columns and the cells of the one body, the Sun. The assertion is fatal
        // because the indexes 0 to 3 are read next.
        ASSERT_EQ(metrics.size(), 3u + EphemerisRecordFactory::CellsPerBody);
        EXPECT_EQ(metrics[0], (RecordMetric{"ΔT (s)", RecordMetricType::DeltaT}));
        EXPECT_EQ(metrics[1], (RecordMetric{c.JulianDayHeader, RecordMetricType::JulianDay}));
        EXPECT_EQ(metrics[2], (RecordMetric{"UTC", RecordMetricType::UtcIso}));
        EXPECT_EQ(metrics[3].Header, "Sun Longitude") << "the bodies' columns follow";

        const auto cells = study.Records[0].RecordMetrics();
        // ΔT is looked up at the record's universal instant whatever scale the study counts in.
        // For the TT study that instant lies about 64 seconds before 00:00 UTC.
        const double universalDay = study.Records[0].DateTimeUtc().JulianDayNbr();
        EXPECT_EQ(cells[0], Cut(LibraryDeltaTSeconds(universalDay), TimeColumnCells::DeltaTDecimals));
        // A known value beside the library's own: a wrong unit on both sides of the comparison
        // above would still fail here.
        EXPECT_NEAR(std::stod(std::string(cells[0])), 63.8, 0.1) << "ΔT at the start of 2000";
        EXPECT_EQ(cells[1], Cut(c.FirstJulianDay, TimeColumnCells::JulianDayDecimals)) << Description(c.Scale);
        // The third record is two hourly steps on, 2/24 of a day: the TT study goes from 2451544.5
        // to about 2451544.5833.
        EXPECT_EQ(study.Records[2].RecordMetrics()[1],
                  Cut(c.FirstJulianDay + 2.0 / 24, TimeColumnCells::JulianDayDecimals));
    }
    // The UTC texts are checked for the local study alone, where they fall on whole hours; the TT
    // study's first instant would read 23:58:55 of the day before.
    auto local = SunStudy(AllColumns);
    local.GenerateRecords(nullptr, {});
    EXPECT_EQ(local.Records[0].RecordMetrics()[2], "2000-01-01T05:00:00Z");
    EXPECT_EQ(local.Records[1].RecordMetrics()[2], "2000-01-01T06:00:00Z");
}

TEST_F(TimeColumnsTest, OnlyTheChosenColumnsAreMadeAndTheBodiesCellsStayTheSame) {
    auto none = SunStudy({});
    none.GenerateRecords(nullptr, {});
    auto utcOnly = SunStudy({false, false, true});
    utcOnly.GenerateRecords(nullptr, {});
    ASSERT_EQ(none.Records.size(), utcOnly.Records.size());
    EXPECT_EQ(none.RecordMetrics().size(), EphemerisRecordFactory::CellsPerBody);
    ASSERT_EQ(utcOnly.RecordMetrics().size(), 1 + EphemerisRecordFactory::CellsPerBody);
    EXPECT_EQ(utcOnly.RecordMetrics()[0].Type, RecordMetricType::UtcIso);
    // The announced cell count has to follow the chosen columns as the metrics do, here one more
    // than the body's own.
    EXPECT_EQ(utcOnly.CellsPerRecord(), utcOnly.RecordMetrics().size());
    for (std::size_t i = 0; i < none.Records.size(); ++i) {
        const auto plain = none.Records[i].RecordMetrics().ToVector();
        auto withUtc = utcOnly.Records[i].RecordMetrics().ToVector();
        // UTC is the first cell, so taking it off must leave exactly the cells of the study
        // without time columns.
        withUtc.erase(withUtc.begin());
        EXPECT_EQ(plain, withUtc);
    }
}

TEST_F(TimeColumnsTest, TheExportWritesThemAfterDateTimeAndItsHeaderDescribesThem) {
    // The middle column is left out, so the CSV must show ΔT and UTC side by side with no gap for
    // the Julian day.
    auto study = SunStudy({true, false, true});
    study.GenerateRecords(nullptr, {});
    const std::string csv =
        RecordsExporterService::StudyFormCsv(study.RecordMetrics(), study.Records, ReferencePlane::Ecliptic);
    // The header row is the text up to the first CRLF, compared whole so that the order of the
    // columns counts.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), R"x("Date Time","ΔT (s)","UTC","Sun Longitude","Sun Sign",)x"
                                               R"x("Sun Latitude","Sun Distance","Sun Speed")x");
    // The third record, 02:00 in New York, is 07:00 UTC. The commas on both sides show the cell
    // stands between others in its row.
    EXPECT_NE(csv.find(R"(,"2000-01-01T07:00:00Z",)"), std::string::npos) << csv;

    std::map<std::string, std::string> header;
    for (const auto& [name, value] : DescribeRun(study)) header[name] = value;
    EXPECT_EQ(header["Time columns"], "ΔT (TT − UT) in seconds, 3 decimal places; UTC as ISO 8601 to the second");
    // The description is built from the study's current setting, so clearing the columns removes
    // the entry without generating again.
    study.TimeColumns = {};
    for (const auto& [name, value] : DescribeRun(study)) EXPECT_NE(name, "Time columns");
}

TEST(TimeColumnsSetting, AnyColumnNeedsTheLaterSchemaAndACopyKeepsThem) {
    auto study = SunStudy({});
    EXPECT_FALSE(study.UsesSettingsBeyondSchema2());
    // One flag at a time, so a check that overlooks one of the three columns fails.
    for (const TimeColumns columns :
         {TimeColumns{true, false, false}, TimeColumns{false, true, false}, TimeColumns{false, false, true}}) {
        study.TimeColumns = columns;
        EXPECT_TRUE(study.UsesSettingsBeyondSchema2());
        EXPECT_EQ(study.CopyWithoutRecords()->TimeColumns, columns);
    }
}

TEST(TimeColumnCellsTest, TheUtcTextIsTheInstantToTheSecond) {
    const struct {
        Ulzo::EphemerisEngine::DateTimeUTC Utc;
        std::string Text;
    } cases[]{
        {{2000, 1, 1, 5, 0, 0.0}, "2000-01-01T05:00:00Z"},
        {{1, 3, 9, 23, 59, 59.999}, "0001-03-09T23:59:59Z"},
        {{2016, 12, 31, 23, 59, 60.5}, "2016-12-31T23:59:60Z"},  // a leap second reads as one
    };
    for (const auto& c : cases) {
        std::string text;
        // The text is appended to, so each case starts from an empty string.
        TimeColumnCells::AppendUtcIso(text, c.Utc);
        EXPECT_EQ(text, c.Text);
    }
}
