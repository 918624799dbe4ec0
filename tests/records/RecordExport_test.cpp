/*
 * Checks how records become text: CSV in a study form, which follows the list of metrics, and a
 * grid form, which follows chosen columns, and tab-delimited or Markdown rows for copying. Most
 * tests build records by hand with MakeRecord and compare the result byte for byte with text
 * written out in the test. The large exports go through stream buffers that record what arrives,
 * to check the size and order of the blocks as well as the content. The file tests write into a
 * folder under the system's temporary directory and remove it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "RecordsTestSupport.h"
#include "ephemeris/Ephemeris.h"
#include "records/RecordRowFormatter.h"
#include "records/RecordsExporterService.h"

using namespace Ulzo::Records;
using namespace RecordsTestSupport;

namespace {

// The UTC instant is the same for every record and only the local time varies, which is the one
// that appears in the exported dates. The cells must follow the order of the metrics they are
// exported with.
Record MakeRecord(std::vector<std::string> cells, LocalDateTime local = MakeLocalDateTime(2000, 1, 1)) {
    return Record(DateTimeUTC(2000, 1, 1, 0, 0, 0), local, RecordType::GeocentricEphemeris, "Geocentric Ephemeris",
                  std::move(cells));
}

// Five metrics, so a record exported with them needs five cells; the tests of a failing export
// pass a single cell to break this rule.
const std::vector<RecordMetric> kSunMetrics{{"Sun Longitude", RecordMetricType::Longitude},
                                            {"Sun Sign", RecordMetricType::SignCoordinate},
                                            {"Sun Latitude", RecordMetricType::Latitude},
                                            {"Sun Distance", RecordMetricType::Distance},
                                            {"Sun Speed", RecordMetricType::Speed}};

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the "\r\n" line ends as they are on every platform, so files can be
    // compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps every block the exporter hands over, to see how it writes.
class BlockRecorder : public std::streambuf {
public:
    std::vector<std::string> blocks;

protected:
    // A bulk write arrives here in one call and becomes one entry, so the entries show the sizes
    // the exporter chose. Returning count tells the stream that everything was accepted.
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        blocks.emplace_back(data, static_cast<size_t>(count));
        return count;
    }
    // This buffer sets up no storage of its own, so a character written singly comes here and is
    // kept as a block of one. Such a block would fail the size check unless it were the last.
    int_type overflow(int_type ch) override {
        if (!traits_type::eq_int_type(ch, traits_type::eof())) blocks.emplace_back(1, traits_type::to_char_type(ch));
        return traits_type::not_eof(ch);
    }
};

}  // namespace

TEST(RecordsExport, LargeExportsReachTheFileInWholeRecordBlocksOfAboutAMebibyte) {
    std::vector<Record> records;
    // A grid row takes 55 bytes, so 30,000 rows give about 1.65 million: more than one block of
    // 1,048,576 bytes, and a rest. The day runs from 1 to 28, which is valid in January and gives
    // the date looked for below.
    for (int i = 0; i < 30'000; ++i)
        records.push_back(MakeRecord({std::to_string(i), "0\"1", "2.00000", "3.00000", "4.00000"},
                                     MakeLocalDateTime(2000, 1, 1 + i % 28)));
    const std::vector<ExportColumn> columns{
        {"DateTime", "Date", 0}, {"RecordMetrics[1]", "Sign", 1}, {"RecordTypeName", "Type", 2}};
    struct Form {
        std::string text;
        std::function<void(std::ostream&)> write;
    };
    // Each entry pairs the text made in one piece with the function that writes the same rows to a
    // stream, so that the two ways can be compared.
    const Form forms[] = {
        {RecordsExporterService::StudyFormCsv(kSunMetrics, records, ReferencePlane::Ecliptic),
         [&](std::ostream& s) { RecordsExporterService::WriteStudyForm(s, kSunMetrics, records, ReferencePlane::Ecliptic); }},
        {RecordsExporterService::GridFormCsv(columns, records),
         [&](std::ostream& s) { RecordsExporterService::WriteGridForm(s, columns, records); }},
    };
    for (const auto& form : forms) {
        BlockRecorder recorder;
        std::ostream stream(&recorder);
        form.write(stream);
        ASSERT_GE(recorder.blocks.size(), 2u) << "the file is not held as one text";
        std::string joined;
        for (size_t i = 0; i < recorder.blocks.size(); ++i) {
            const auto& block = recorder.blocks[i];
            // The last block holds whatever is left and may be short; the others must have reached
            // 1 MiB. All of them, the last included, must stay under 2 MiB.
            if (i + 1 < recorder.blocks.size()) {
                EXPECT_GE(block.size(), size_t{1} << 20);
            }
            EXPECT_LT(block.size(), size_t{1} << 21);
            joined += block;
        }
        EXPECT_EQ(joined, form.text);
        // The cell 0"1 must come out with its quote doubled. This and the date below guard against
        // both ways of writing being wrong alike.
        EXPECT_NE(form.text.find("\"0\"\"1\""), std::string::npos);
        EXPECT_NE(form.text.find("\"Jan 28, 2000 00:00:00\""), std::string::npos);
    }
}

namespace {

// Takes its time over every block before keeping it, as a slow disk does: a
// writer that refilled a block still being written would be caught here.
class SlowBlockRecorder : public std::streambuf {
public:
    std::string kept;

protected:
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        // The pause comes before the copy, so bytes overwritten in the meantime would end up in
        // kept and spoil the comparison.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kept.append(data, static_cast<size_t>(count));
        return count;
    }
    int_type overflow(int_type ch) override {
        if (!traits_type::eq_int_type(ch, traits_type::eof())) kept += traits_type::to_char_type(ch);
        return traits_type::not_eof(ch);
    }
};

}  // namespace

// The next block is formatted while the last one is written: what reaches a
// slow stream is still every row, in order, each once.
TEST(RecordsExport, BlocksWrittenWhileTheNextIsFormattedArriveWholeAndInOrder) {
    std::vector<Record> records;
    std::string expected =
        "\"Date Time\",\"Sun Longitude\",\"Sun Sign\",\"Sun Latitude\",\"Sun Distance\",\"Sun Speed\"";
    for (int i = 0; i < 60'000; ++i) {
        const std::string n = std::to_string(i);
        records.push_back(MakeRecord({n, n + "a", n + "b", n + "c", n + "d"}));
        // The line end is put before each row, since the study form has none after its last row.
        // The letter added to each number makes a swapped cell visible as well as a lost or
        // repeated row.
        expected +=
            "\r\n\"Jan 01, 2000 00:00:00\",\"" + n + "\",\"" + n + "a\",\"" + n + "b\",\"" + n + "c\",\"" + n + "d\"";
    }
    SlowBlockRecorder recorder;
    std::ostream stream(&recorder);
    RecordsExporterService::WriteStudyForm(stream, kSunMetrics, records, ReferencePlane::Ecliptic);
    // A row with a five-digit number takes 69 bytes, so the whole text is about 4 million bytes,
    // above the 3,145,728 asked for here.
    ASSERT_GT(expected.size(), size_t{3} << 20) << "several blocks";
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of several megabytes.
    EXPECT_TRUE(recorder.kept == expected);

    // A record that fails the export after blocks have gone ends it at once,
    // the block in flight finished first.
    records.push_back(MakeRecord({"1"}));
    SlowBlockRecorder failed;
    std::ostream failing(&failed);
    EXPECT_ANY_THROW(RecordsExporterService::WriteStudyForm(failing, kSunMetrics, records, ReferencePlane::Ecliptic));
    EXPECT_FALSE(failed.kept.empty());
    // What was written before the failure must be an exact beginning of the full text, with
    // nothing missing, repeated or out of order.
    EXPECT_EQ(failed.kept, expected.substr(0, failed.kept.size()));
}

// A cell may be longer than the whole buffer (a workspace file can hold any
// text); it still reaches the file whole, its quotes doubled, in both forms.
TEST(RecordsExport, ACellLongerThanTheBufferIsWrittenWhole) {
    // The quote stands after 3 MiB of text, three times the size at which blocks are written, so
    // doubling has to work far into the cell and not only at its start.
    const std::string longCell = std::string(3 << 20, 'x') + "\"" + std::string(1000, 'y');
    const std::string quotedLong = "\"" + std::string(3 << 20, 'x') + "\"\"" + std::string(1000, 'y') + "\"";
    // Short records stand on both sides of the long one, to show that the text before it is
    // written first and that the rows after it go on as usual.
    const std::vector<Record> records{MakeRecord({"1", "2", "3", "4", "5"}), MakeRecord({"1", longCell, "3", "4", "5"}),
                                      MakeRecord({"6", "7", "8", "9", "0"})};
    const std::string date = "\"Jan 01, 2000 00:00:00\"";
    EXPECT_EQ(RecordsExporterService::StudyFormCsv(kSunMetrics, records, ReferencePlane::Ecliptic),
              "\"Date Time\",\"Sun Longitude\",\"Sun Sign\",\"Sun Latitude\",\"Sun Distance\",\"Sun Speed\"\r\n" +
                  date + ",\"1\",\"2\",\"3\",\"4\",\"5\"\r\n" + date + ",\"1\"," + quotedLong +
                  ",\"3\",\"4\",\"5\"\r\n" + date + ",\"6\",\"7\",\"8\",\"9\",\"0\"");
    // The index in the brackets counts cells from 0: [1] picks the second cell, which is the long
    // one in the middle record, and [4] the fifth.
    const std::vector<ExportColumn> columns{{"RecordMetrics[1]", "Sign", 0}, {"RecordMetrics[4]", "Speed", 1}};
    EXPECT_EQ(RecordsExporterService::GridFormCsv(columns, records),
              "\"Sign\",\"Speed\"\r\n\"2\",\"5\"\r\n" + quotedLong + ",\"5\"\r\n\"7\",\"0\"\r\n");
}

TEST(RecordsExport, StudyFormOfOneSunRecord) {
    Ulzo::Records::EphemerisRecordFactory factory(ReferencePlane::Ecliptic, '.');
    // The metrics have to be set up for the same bodies, in the same order, as the positions given
    // to BuildRecord, since RecordMetrics() supplies the columns for its cells.
    factory.SetupMetrics({Sun()});
    const DateTimeUTC instant(2000, 1, 1, 0, 0, 0);
    Ephemeris calculator = EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                                   ReferencePlane::Ecliptic);
    const Location greenwich = Utc();
    // Body 0 is the Sun in the Swiss Ephemeris numbering, which matches the Sun() the metrics were
    // set up with.
    const Record record = factory.BuildRecord(instant, "Etc/UTC", RecordType::GeocentricEphemeris,
                                              {calculator.GetBodyPos(0, instant.JulianDayNbr(), greenwich)});

    const std::string csv = RecordsExporterService::StudyFormCsv(factory.RecordMetrics(), {record},
                                                                 ReferencePlane::Ecliptic);
    // Published: 279°51'33", 0.98333 AU, 1.0194°/day.
    EXPECT_EQ(csv,
              "\"Date Time\",\"Sun Longitude\",\"Sun Sign\",\"Sun Latitude\",\"Sun Distance\",\"Sun Speed\"\r\n"
              "\"Jan 01, 2000 00:00:00\",\"279.85921\",\"09°Cap51'D\",\"0.00022\",\"0.98333\",\"1.01938\"");
}

TEST(RecordsExport, EquatorialStudiesLeaveOutTheSignAndQuotesAreDoubled) {
    const std::vector<RecordMetric> equatorial{{"Sun Right Asc", RecordMetricType::RightAscension},
                                               {"Sun Sign", RecordMetricType::SignCoordinate},
                                               {"Sun Declination", RecordMetricType::Declination},
                                               {"Sun Distance", RecordMetricType::Distance},
                                               {"Sun Speed", RecordMetricType::Speed}};
    // The sign's column and its cell, the second one here, are dropped together, so the later
    // cells stay under their own titles. The empty distance cell is still written, as a pair of
    // quotes.
    const std::string csv = RecordsExporterService::StudyFormCsv(
        equatorial, {MakeRecord({"1.00000", "", "say \"hi\"", "", "5"})}, ReferencePlane::Equatorial);
    EXPECT_EQ(csv,
              "\"Date Time\",\"Sun Right Asc\",\"Sun Declination\",\"Sun Distance\",\"Sun Speed\"\r\n"
              "\"Jan 01, 2000 00:00:00\",\"1.00000\",\"say \"\"hi\"\"\",\"\",\"5\"");
    // With no records only the column line is left, and it has no line end.
    EXPECT_EQ(RecordsExporterService::StudyFormCsv(equatorial, {}, ReferencePlane::Equatorial),
              "\"Date Time\",\"Sun Right Asc\",\"Sun Declination\",\"Sun Distance\",\"Sun Speed\"");
}

TEST(RecordsExport, GridFormWritesTheChosenColumnsAndEndsEveryLine) {
    // The output follows this list, not the order of the cells. An index past the end, a negative
    // one and an unknown name each give an empty field, so the grid form accepts what the study
    // form refuses in a short record.
    const std::vector<ExportColumn> columns{{"RecordMetrics[2]", "Sun Latitude", 0},
                                            {"DateTime", "Date", 1},
                                            {"RecordTypeName", "Type", 2},
                                            {"RecordMetrics[9]", "Missing", 3},
                                            {"RecordMetrics[-1]", "Before", 4},
                                            {"Other", "Other", 5}};
    EXPECT_EQ(RecordsExporterService::GridFormCsv(columns, {MakeRecord({"a", "b", "c"})}),
              "\"Sun Latitude\",\"Date\",\"Type\",\"Missing\",\"Before\",\"Other\"\r\n"
              "\"c\",\"Jan 01, 2000 00:00:00\",\"Geocentric Ephemeris\",\"\",\"\",\"\"\r\n");
}

TEST(RecordsExport, AFailedExportLeavesTheEarlierFileAsItWas) {
    // The file count below needs this folder to hold nothing but the target, which is why the
    // whole folder is removed at the end.
    const auto folder = std::filesystem::temp_directory_path() / "ulzo-export-test";
    std::filesystem::create_directories(folder);
    const auto target = folder / "sun.csv";
    RecordsExporterService exporter;
    exporter.ExportToCsv(target, kSunMetrics, {MakeRecord({"1", "2", "3", "4", "5"})}, ReferencePlane::Ecliptic);
    const std::string written = ReadFile(target);
    // rfind with position 0 finds the text only at the very start, so any bytes in front of it
    // would fail here.
    EXPECT_EQ(written.rfind("\"Date Time\"", 0), 0u) << "no byte-order mark";

    // A record with fewer cells than columns fails the export.
    EXPECT_ANY_THROW(exporter.ExportToCsv(target, kSunMetrics, {MakeRecord({"1"})}, ReferencePlane::Ecliptic));
    EXPECT_EQ(ReadFile(target), written);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    // Only sun.csv may remain, so whatever the failed export had begun to write must be gone too.
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
    std::filesystem::remove_all(folder);
}

TEST(RecordRowFormatter, TabDelimitedAndMarkdownRows) {
    Ulzo::Core::Culture dayFirst;
    dayFirst.ShortDatePattern = "dd/MM/yyyy";
    dayFirst.LongTimePattern = "HH:mm:ss";
    const std::vector<std::string> ids{"DateTime", "RecordMetrics[0]", "RecordMetrics[1]"};
    const std::vector<std::string> headers{"Date", "A | B", "C"};
    const std::vector<Record> records{MakeRecord({" x|y ", "z"}, MakeLocalDateTime(2024, 3, 9, 14, 5, 7))};

    // The tab-delimited form passes the cell through unchanged, with its outer spaces and its bar.
    EXPECT_EQ(RecordRowFormatter::ToTabDelimited(ids, headers, records, dayFirst),
              "Date\tA | B\tC\r\n09/03/2024 14:05:07\t x|y \tz\r\n");
    // In Markdown the cell is trimmed and its bar gets a backslash, as a bare one would start a
    // new column.
    EXPECT_EQ(RecordRowFormatter::ToMarkdown(ids, headers, records, dayFirst),
              "| Date    | A | B | C |\r\n"
              "| ------ | --- | --- |\r\n"
              "| 09/03/2024 14:05:07 | x\\|y | z |\r\n");

    Ulzo::Core::Culture usa;
    usa.ShortDatePattern = "M/d/yyyy";
    usa.LongTimePattern = "h:mm:ss tt";
    // h counts hours from 1 to 12 and tt adds the half of the day, so 14:05:07 becomes 2:05:07 PM;
    // the single letters M and d add no leading zero.
    EXPECT_EQ(RecordRowFormatter::GetValue(records[0], "DateTime", usa), "3/9/2024 2:05:07 PM");
    // An empty column name gives an empty value, not an error.
    EXPECT_EQ(RecordRowFormatter::GetValue(records[0], "", usa), "");
}

// Copied rows carry the whole date: a locale whose own short form has a
// two-digit year (the C locale's "%m/%d/%y") or a time without seconds still
// gives the year with its century and the seconds.
TEST(RecordRowFormatter, CopiedDatesKeepTheCenturyAndTheSeconds) {
    const auto culture = [](std::string date, std::string time) {
        Ulzo::Core::Culture c;
        c.ShortDatePattern = std::move(date);
        c.LongTimePattern = std::move(time);
        return c;
    };
    // Midnight shows hour 0, which is 12 AM on a 12-hour clock, and the afternoon shows hours
    // above 12. "yy" grows to four digits, and "H.mm" gains seconds with its own separator, giving
    // 14.05.07. Letters in single quotes are plain text: "yy'y'" gives 2024y, and the quoted h is
    // not taken for an hour.
    const struct {
        const char* name;
        Ulzo::Core::Culture culture;
        const char* midnight;
        const char* afternoon;
    } cases[] = {
        {"en-US", culture("M/d/yyyy", "h:mm:ss tt"), "1/1/2000 12:00:00 AM", "3/9/2024 2:05:07 PM"},
        {"de-DE", culture("dd.MM.yyyy", "HH:mm:ss"), "01.01.2000 00:00:00", "09.03.2024 14:05:07"},
        {"C locale", Ulzo::Core::Culture::FromLocale("C"), "01/01/2000 00:00:00", "03/09/2024 14:05:07"},
        {"short year, no seconds", culture("d.M.yy", "H.mm"), "1.1.2000 0.00.00", "9.3.2024 14.05.07"},
        {"quoted letters", culture("yy'y' MM-dd", "'h'HH:mm"), "2000y 01-01 h00:00:00", "2024y 03-09 h14:05:07"},
    };
    const std::vector<std::string> ids{"DateTime", "RecordMetrics[0]"};
    const std::vector<std::string> headers{"Date Time", "A"};
    // The first record takes MakeRecord's default local time, midnight on 1 January 2000.
    const std::vector<Record> records{MakeRecord({"1"}), MakeRecord({"2"}, MakeLocalDateTime(2024, 3, 9, 14, 5, 7))};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string midnight = c.midnight;
        const std::string afternoon = c.afternoon;
        EXPECT_EQ(RecordRowFormatter::ToTabDelimited(ids, headers, records, c.culture),
                  "Date Time\tA\r\n" + midnight + "\t1\r\n" + afternoon + "\t2\r\n");
        EXPECT_EQ(RecordRowFormatter::ToMarkdown(ids, headers, records, c.culture),
                  "| Date Time    | A |\r\n| ------ | --- |\r\n| " + midnight + " | 1 |\r\n| " + afternoon + " | 2 |\r\n");
        // A single value must read the same as it does inside the copied rows.
        EXPECT_EQ(RecordRowFormatter::GetValue(records[1], "DateTime", c.culture), afternoon);
    }
}

// For spreadsheets whose decimal separator is a comma: semicolons between the
// fields and a comma for a point between two digits, in the number cells only
// (a column's name or a type name keeps its points); every field stays quoted,
// so one holding ";" or a quote still reads as one field.
TEST(RecordsExport, TheSemicolonFormWritesDecimalCommasInTheCellsAlone) {
    const std::vector<RecordMetric> metrics{{"Sun Lon. 1.5", RecordMetricType::Longitude},
                                            {"Sun Sign", RecordMetricType::SignCoordinate},
                                            {"Sun Dist", RecordMetricType::Distance}};
    // Only a point with a digit on both sides changes: ".5" and "1." keep theirs, while both
    // points of "1.2.3" become commas. The semicolon inside the cell needs no escape because the
    // field is quoted.
    const std::vector<Record> records{MakeRecord({"-279.85921", "09°Cap51'24.5\"", "a;b .5 1. 1.2.3"}),
                                      MakeRecord({"0.00022", "", "12345"})};
    std::ostringstream study;
    RecordsExporterService::WriteStudyForm(study, metrics, records, ReferencePlane::Ecliptic, {},
                                           Ulzo::Records::CsvDialect::SemicolonDecimalComma);
    EXPECT_EQ(study.str(),
              "\"Date Time\";\"Sun Lon. 1.5\";\"Sun Sign\";\"Sun Dist\"\r\n"
              "\"Jan 01, 2000 00:00:00\";\"-279,85921\";\"09°Cap51'24,5\"\"\";\"a;b .5 1. 1,2,3\"\r\n"
              "\"Jan 01, 2000 00:00:00\";\"0,00022\";\"\";\"12345\"");

    const std::vector<ExportColumn> columns{{"RecordTypeName", "Type 2.0", 0},
                                            {"RecordMetrics[0]", "Lon", 1},
                                            {"DateTime", "Date", 2},
                                            {"Other", "Other", 3}};
    // The type name and the cell both hold a point between digits, so the grid has to tell them
    // apart by column: "Geo 1.5" stays and 1.25 becomes 1,25.
    const Record typed(DateTimeUTC(2000, 1, 1, 0, 0, 0), MakeLocalDateTime(2000, 1, 1), RecordType::GeocentricEphemeris,
                       "Geo 1.5", std::vector<std::string>{"1.25"});
    std::ostringstream grid;
    RecordsExporterService::WriteGridForm(grid, columns, {typed}, {}, Ulzo::Records::CsvDialect::SemicolonDecimalComma);
    EXPECT_EQ(grid.str(),
              "\"Type 2.0\";\"Lon\";\"Date\";\"Other\"\r\n"
              "\"Geo 1.5\";\"1,25\";\"Jan 01, 2000 00:00:00\";\"\"\r\n");
}

// A self-describing export is the plain one with its header lines in front,
// byte for byte, in either form and through the file.
TEST(RecordsExport, AHeadedFileIsItsHeaderFollowedByThePlainFile) {
    // The folder has another name than the one in the failed export test, so neither test removes
    // or counts the other's files.
    const auto folder = std::filesystem::temp_directory_path() / "ulzo-headed-export-test";
    std::filesystem::create_directories(folder);
    const std::vector<Record> records{MakeRecord({"1.5", "2", "3.25", "4", "5"}),
                                      MakeRecord({"6", "7", "8", "9", "0"})};
    const std::vector<ExportColumn> columns{{"DateTime", "Date", 0}, {"RecordMetrics[2]", "Lat", 1}};
    // The lines hold both a decimal point and a decimal comma and must come through unchanged in
    // either dialect. They bring their own final line end, which puts the column line on a line of
    // its own.
    const std::string preamble = "# Exported by: Ulzo 1.2.3\r\n# Latitude: 40,5\r\n";
    RecordsExporterService exporter;
    for (const auto dialect : {Ulzo::Records::CsvDialect::Comma, Ulzo::Records::CsvDialect::SemicolonDecimalComma}) {
        // The two entries call the two overloads of ExportToCsv, study form and grid form, which
        // with two dialects makes four cases.
        const std::function<void(const std::filesystem::path&, std::string_view)> forms[] = {
            [&](const std::filesystem::path& path, std::string_view lines) {
                exporter.ExportToCsv(path, kSunMetrics, records, ReferencePlane::Ecliptic, lines, dialect);
            },
            [&](const std::filesystem::path& path, std::string_view lines) {
                exporter.ExportToCsv(path, columns, records, lines, dialect);
            }};
        for (const auto& write : forms) {
            // An empty preamble gives the plain file. Both files are written again for each case,
            // so each comparison is between two exports made with the same settings.
            write(folder / "plain.csv", {});
            write(folder / "headed.csv", preamble);
            EXPECT_EQ(ReadFile(folder / "headed.csv"), preamble + ReadFile(folder / "plain.csv"));
        }
    }
    std::filesystem::remove_all(folder);
}
