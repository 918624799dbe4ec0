// A self-describing export says enough of its run that another program can
// compute its rows again: here `swetest`, from nothing but the exported text.
#include "records/ExportHeader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>

#include "RecordsTestSupport.h"
#include "SwetestOutput.h"
#include "ephemeris/IanaTimeZone.h"
#include "records/RecordsExporterService.h"
#include "records/Studies.h"

using namespace Ulzo::Records;
using namespace RecordsTestSupport;

namespace {

class ExportHeaderTest : public WithWorkerPool {};

// The fields of a CSV line whose every field is quoted (dates hold commas).
std::vector<std::string> SplitQuotedFields(const std::string& line) {
    // Only the text between a pair of quotes is taken, so commas inside a field stay in it, while
    // separators and a trailing carriage return are passed over. The quotes must come in pairs
    // with none doubled inside a field. A line without quotes gives an empty list.
    std::vector<std::string> fields;
    for (std::size_t open = line.find('"'); open != std::string::npos;) {
        const std::size_t close = line.find('"', open + 1);
        fields.push_back(line.substr(open + 1, close - open - 1));
        open = line.find('"', close + 1);
    }
    return fields;
}

// The study's export with the descriptive header, as the file would hold it.
std::string ExportedText(Ulzo::Records::EphemeridesStudy& study) {
    // The study must have generated its records before this call, or the text holds no rows.
    // DescribeRun gives the fields, CsvHeaderLines turns them into "# " lines, and WriteStudyForm
    // puts those in front of the column line.
    std::ostringstream csv;
    Ulzo::Records::RecordsExporterService::WriteStudyForm(
        csv, study.RecordMetrics(), study.Records, study.ReferencePlane,
        Ulzo::Records::CsvHeaderLines(Ulzo::Records::DescribeRun(study)));
    return csv.str();
}

// The header's fields by name.
std::map<std::string, std::string> HeaderOf(const std::string& text) {
    std::map<std::string, std::string> header;
    // The map drops the order of the fields, and a repeated name would keep its last value.
    // Looking up a missing name with [] gives an empty string, so a field the header lacks shows
    // up as a failed comparison.
    for (const auto& [name, value] : Ulzo::Records::ReadCsvHeader(text)) header[name] = value;
    return header;
}

}  // namespace

TEST_F(ExportHeaderTest, TheHeaderAloneIsEnoughToComputeTheRowsAgain) {
    Ulzo::Records::EphemeridesStudy study(
        "Santiago Moon", Location("Santiago", "America/Santiago", -33.4489, -70.6693, 1870), ZodiacSystem::Sidereal,
        CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic, MakeLocalDateTime(2026, 1, 3, 17),
        MakeLocalDateTime(2026, 1, 4, 3));
    // The start time repeats the 17:00 of the start date above.
    study.StartTime = std::chrono::hours(17);
    study.Bodies = {Moon(), Mercury()};
    study.Interval = 1;
    study.TimeUnit = TimeUnit::Hours;
    study.Ayanamsa = Ayanamsa{1};
    study.GenerateRecords(nullptr, {});
    // The end is not included: hourly steps from 17:00 up to but not including 03:00 give 17 to 23
    // and 0 to 2, which is ten records.
    ASSERT_EQ(study.Records.size(), 10u);

    // Everything below reads only the exported text.
    const std::string text = ExportedText(study);
    std::map<std::string, std::string> header = HeaderOf(text);
    EXPECT_EQ(header["Zodiac"], "Sidereal");
    EXPECT_EQ(header["Ayanamsa"], "Lahiri (mode 1)");
    EXPECT_EQ(header["End"], "2026-01-04T03:00:00 (not included)");
    // These two stop the test when they fail, because the swetest switches built below are fixed
    // for a topocentric, ecliptic run and would compare the wrong quantities for another.
    ASSERT_EQ(header["Kind"], "Topocentric");
    ASSERT_EQ(header["Reference plane"], "Ecliptic");
    // From "Lahiri (mode 1)" this keeps "1)", and each use below drops the closing bracket, which
    // leaves "1" for the -sid and -ay switches.
    const std::string mode = header["Ayanamsa"].substr(header["Ayanamsa"].find("mode ") + 5);
    // swetest takes the place as longitude, latitude, elevation, with the longitude first.
    const std::string frame = " -topo" + header["Longitude"] + "," + header["Latitude"] + "," + header["Elevation (m)"] +
                              " -sid" + mode.substr(0, mode.size() - 1);
    const auto zone = Ulzo::EphemerisEngine::IanaTimeZone::Find(header["Time zone"]);

    std::istringstream lines(text);
    std::string line;
    // The body is empty on purpose: the loop skips the header and leaves the first line without "#
    // ", the column line, in line for the split below.
    while (std::getline(lines, line) && line.rfind("# ", 0) == 0) {
    }
    const std::vector<std::string> columns = SplitQuotedFields(line);
    int rows = 0;
    while (std::getline(lines, line) && !line.empty()) {
        const std::vector<std::string> cells = SplitQuotedFields(line);
        // std::tm counts years from 1900 and months from 0, so January 2026 is read as 126 and 0
        // and both are shifted back in the call to ToUtc.
        std::tm local{};
        std::istringstream(cells[0]) >> std::get_time(&local, "%b %d, %Y %H:%M:%S");
        // The rows show local time, and only the zone named in the header leads back to UTC.
        // Santiago is three hours behind in January, so the first row, 17:00 on the 3rd, is 20:00
        // UTC.
        const auto utc = zone.ToUtc(MakeLocalDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                      local.tm_hour, local.tm_min, local.tm_sec),
                                    AmbiguousTimeResolution::Default);
        // The date is taken again from the UTC instant, since it can differ from the local one:
        // the row for 21:00 on 3 January is 00:00 UTC on the 4th.
        const auto day = std::chrono::floor<std::chrono::days>(utc);
        const std::chrono::year_month_day date{day};
        const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(utc - day)};
        char when[64];
        // swetest wants day.month.year, so the first row becomes -b3.1.2026 -utc20:00:00.
        std::snprintf(when, sizeof when, "-b%u.%u.%d -utc%02d:%02d:%02d", static_cast<unsigned>(date.day()),
                      static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                      static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                      static_cast<int>(time.seconds().count()));
        if (rows == 0) {
            // The first row is the start, where the header gives the
            // ayanamsa's value and Delta T.
            const std::string common = std::string(when) + " -head -edir" + *Ephemeris::DataPath();
            int degrees = 0, minutes = 0;
            double seconds = 0;
            const std::string ayanamsa = SwetestOutput(common + " -ay" + mode.substr(0, mode.size() - 1));
            // Parsing starts at the first digit, past any label, and all three parts must be read
            // before they are used.
            ASSERT_EQ(std::sscanf(ayanamsa.c_str() + ayanamsa.find_first_of("0123456789"), "%d°%d'%lf", &degrees,
                                  &minutes, &seconds),
                      3)
                << ayanamsa;
            // Degrees, minutes and seconds are joined into decimal degrees: 24°30'36" would be 24
            // + 0.5 + 0.01 = 24.51.
            EXPECT_NEAR(std::stod(header["Ayanamsa value"]), degrees + minutes / 60.0 + seconds / 3600.0, 1e-7)
                << ayanamsa;
            const std::string deltaT = SwetestOutput(common + " -pq");
            // std::stod stops at the first character that cannot belong to the number, so text
            // after it does no harm, but a label in front has to be skipped first.
            EXPECT_NEAR(std::stod(header["Delta T"]), std::stod(deltaT.substr(deltaT.find_first_of("0123456789"))),
                        1e-6)
                << deltaT;
        }
        for (const auto& [body, letter] : {std::pair{std::string("Moon"), '1'}, std::pair{std::string("Mercury"), '2'}}) {
            const std::string arguments = std::string(when) + " -p" + letter + " -flbR -head -edir" +
                                          *Ephemeris::DataPath() + frame;
            // The letters l, b and R in -flbR make swetest print longitude, latitude and distance
            // in that order. The loop below must ask for the metrics in the same order, as it
            // reads one printed word for each.
            std::istringstream oracle(SwetestOutput(arguments));
            for (const char* metric : {" Longitude", " Latitude", " Distance"}) {
                std::string printed;
                oracle >> printed;
                // The column is found by its title, so the check does not depend on the order of
                // the columns. A title that is not there gives the index columns.size(), which the
                // assertion below stops before it is used on cells.
                const auto column = std::find(columns.begin(), columns.end(), body + metric) - columns.begin();
                ASSERT_LT(static_cast<std::size_t>(column), columns.size()) << body + metric;
                // Cells are cut after five decimals, not rounded, so a correct one may lie almost
                // 1e-5 from the full value. The extra 1e-7 leaves room for the rounding in
                // swetest's own output.
                EXPECT_NEAR(std::stod(cells[static_cast<std::size_t>(column)]), std::stod(printed), 1.01e-5)
                    << cells[0] << " " << body << metric << ": swetest " << arguments;
            }
        }
        ++rows;
    }
    // Without this count, an export with no rows would pass, since the loop would compare nothing.
    EXPECT_EQ(rows, 10);
}

TEST(ExportHeaderFormsTest, TheFieldsReadTheSameInCsvAndMarkdownAndComeBackFromTheCsv) {
    const Ulzo::Records::ExportHeaderFields fields{{"Zodiac", "Sidereal"}, {"Ayanamsa", "Lahiri (mode 1)"}};
    EXPECT_EQ(Ulzo::Records::CsvHeaderLines(fields), "# Zodiac: Sidereal\r\n# Ayanamsa: Lahiri (mode 1)\r\n");
    // The Markdown block ends with an empty line, which separates the list from whatever follows
    // it.
    EXPECT_EQ(Ulzo::Records::MarkdownHeaderBlock(fields),
              "- **Zodiac**: Sidereal\r\n- **Ayanamsa**: Lahiri (mode 1)\r\n\r\n");
    // The column line is added to show that reading takes the "# " lines only and gives the fields
    // back in their order.
    EXPECT_EQ(Ulzo::Records::ReadCsvHeader(Ulzo::Records::CsvHeaderLines(fields) + "\"Date Time\",\"A\"\r\n"), fields);
}

// In UT1 or TT the Date Time column is that scale's own clock, and the header
// says which: swetest reads the same dates as universal or terrestrial time.
TEST_F(ExportHeaderTest, TheHeaderNamesTheTimeScaleTheDatesAreReadIn) {
    for (const TimeScale scale : {TimeScale::Ut1, TimeScale::Tt}) {
        Ulzo::Records::EphemeridesStudy study("Moon", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                              ReferencePlane::Ecliptic, MakeLocalDateTime(2026, 1, 3, 17),
                                              MakeLocalDateTime(2026, 1, 3, 20));
        study.StartTime = std::chrono::hours(17);
        study.Bodies = {Moon()};
        study.TimeUnit = TimeUnit::Hours;
        study.TimeScale = scale;
        study.GenerateRecords(nullptr, {});
        // 17:00, 18:00 and 19:00; the end at 20:00 is not included. The interval is left at its
        // default, so this also depends on that being one.
        ASSERT_EQ(study.Records.size(), 3u);
        const std::string text = ExportedText(study);
        std::map<std::string, std::string> header = HeaderOf(text);
        EXPECT_FALSE(header["Delta T"].empty());
        // Only the name before the first comma counts; without a comma the whole value is taken.
        // The name chooses the swetest switch below, so any other stops the test.
        const std::string named = header["Time scale"].substr(0, header["Time scale"].find(','));
        ASSERT_TRUE(named == "UT1" || named == "TT") << header["Time scale"];
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line) && line.rfind("# ", 0) == 0) {
        }
        while (std::getline(lines, line) && !line.empty()) {
            const std::vector<std::string> cells = SplitQuotedFields(line);
            std::tm clock{};
            std::istringstream(cells[0]) >> std::get_time(&clock, "%b %d, %Y %H:%M:%S");
            char when[64];
            // The clock goes to swetest as it stands, with no time zone applied: 17:00 becomes
            // -t17:00:00 for TT and -ut17:00:00 for UT1.
            std::snprintf(when, sizeof when, "-b%d.%d.%d -%s%02d:%02d:%02d", clock.tm_mday, clock.tm_mon + 1,
                          clock.tm_year + 1900, named == "TT" ? "t" : "ut", clock.tm_hour, clock.tm_min, clock.tm_sec);
            const std::string arguments = std::string(when) + " -p1 -fl -head -edir" + *Ephemeris::DataPath();
            // With one body, cell 1 is the Moon's longitude. The Moon moves about half a degree an
            // hour and the two scales are over a minute apart in 2026, so a wrong scale would be
            // off by about 0.01°, far beyond the tolerance.
            EXPECT_NEAR(std::stod(cells[1]), std::stod(SwetestOutput(arguments)), 1.01e-5) << arguments;
        }
    }
}

TEST(ExportHeaderFormsTest, DecimalCommasTouchNumbersButNotVersionsOrTheUsersNames) {
    // Only the latitude may change. The versions, the study and the place also have points between
    // digits, so a rule that looked at the characters alone would spoil them.
    const Ulzo::Records::ExportHeaderFields fields{{"Exported by", "Ulzo 1.2.3"},
                                                   {"Swiss Ephemeris", "2.10.03"},
                                                   {"Study", "Moon 1.5"},
                                                   {"Place", "St. Louis 2.0"},
                                                   {"Latitude", "-33.4489"},
                                                   {"Ephemeris", "data files sepl_18.se1 (years 1800 to 2399)"},
                                                   {"Values", "cut at 5 decimal places. Never rounded"}};
    const Ulzo::Records::ExportHeaderFields expected{{"Exported by", "Ulzo 1.2.3"},
                                                     {"Swiss Ephemeris", "2.10.03"},
                                                     {"Study", "Moon 1.5"},
                                                     {"Place", "St. Louis 2.0"},
                                                     {"Latitude", "-33,4489"},
                                                     {"Ephemeris", "data files sepl_18.se1 (years 1800 to 2399)"},
                                                     {"Values", "cut at 5 decimal places. Never rounded"}};
    EXPECT_EQ(Ulzo::Records::WithDecimalCommas(fields), expected);
}

TEST_F(ExportHeaderTest, TheHeaderNamesTheDataFilesTheRunNeeds) {
    // Each data file covers 600 years. The second run goes from June 599 to January 600 and so
    // crosses from the _00 files into the _06 ones; both sets must be named and the range must
    // span them.
    const std::pair<int, std::string> cases[] = {
        {2026, "Swiss Ephemeris data files sepl_18.se1, semo_18.se1, seas_18.se1 (years 1800 to 2399)"},
        {599,
         "Swiss Ephemeris data files sepl_00.se1, semo_00.se1, seas_00.se1, sepl_06.se1, semo_06.se1, "
         "seas_06.se1 (years 0 to 1199)"},
    };
    for (const auto& [year, ephemeris] : cases) {
        Ulzo::Records::EphemeridesStudy study("Files", Location("Greenwich", "Etc/UTC", 51.48, 0, 0),
                                              ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                              ReferencePlane::Ecliptic, MakeLocalDateTime(year, 6, 1),
                                              MakeLocalDateTime(year + 1, 1, 2));
        std::map<std::string, std::string> header;
        // No records are generated here: the run can be described from its settings alone.
        for (const auto& [name, value] : Ulzo::Records::DescribeRun(study)) header[name] = value;
        EXPECT_EQ(header["Ephemeris"], ephemeris);
        // count is used because [] would add the missing name to the map.
        EXPECT_EQ(header.count("Ayanamsa value"), 0u) << "tropical";
    }
}
