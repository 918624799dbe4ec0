/*
 * Drives the CSV import and export of locations through real files: two field-level helpers of
 * CsvFormat are tested alone, the rest goes through LocationsExchangeService. The fixture writes
 * exact bytes to one path in a temporary folder and reads that path back through the service, so a
 * case is a string in and names or an error message out. The cases separate three fates of a line:
 * it becomes a location, it is skipped without a word, or it fails the whole import.
 */
#include "presets/LocationsExchangeService.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ServicesTestSupport.h"
#include "core/Exceptions.h"
#include "presets/CsvFormat.h"
#include "services/IOException.h"

using namespace Ulzo::Presets;
using namespace ServicesTest;
using Ulzo::EphemerisEngine::Location;
using LocationList = std::vector<std::shared_ptr<Location>>;
using Names = std::vector<std::string>;

namespace {

class LocationsExchangeServiceTest : public testing::Test {
protected:
    // Uses the same path on each call, so a test can import several contents one after another.
    LocationList Import(const std::string& content) {
        WriteFile(file, content);
        return service.ReadCsv(file);
    }
    Names ImportedNames(const std::string& content) {
        Names names;
        for (const auto& location : Import(content)) names.push_back(location->Name);
        return names;
    }
    // The message of the error an import fails with.
    std::string ImportError(const std::string& content) {
        // Only a FormatException becomes text; another exception type escapes and fails the test.
        // The text returned at the end makes an import that succeeds against expectation show up
        // as a readable mismatch.
        try {
            Import(content);
        } catch (const Ulzo::Core::FormatException& error) {
            return error.what();
        }
        return "(no error)";
    }

    // Must stay declared before the file path, whose initializer uses it.
    ServicesTest::TempFolder folder;
    std::filesystem::path file = folder / "locations.csv";
    LocationsExchangeService service;
};

}  // namespace

TEST(CsvFormatTest, FieldsKeepTheirQuotesUntilStripped) {
    // Doubled quotes collapse to one while the enclosing pair stays, and the trailing comma adds
    // an empty fourth field.
    EXPECT_EQ(CsvFormat::ParseCsvFields(R"("Paris, France",48.85,"say ""hi""",)"),
              (Names{R"("Paris, France")", "48.85", R"("say "hi"")", ""}));
    // An empty line is one empty field, not a list of none.
    EXPECT_EQ(CsvFormat::ParseCsvFields(""), Names{""});
    EXPECT_EQ(CsvFormat::StripQuotes(R"(  "say "hi"" )"), R"(say "hi")");
    // A lone quote cannot be both the opening and the closing one, so it is left as it is.
    EXPECT_EQ(CsvFormat::StripQuotes("\""), "\"");
    // Each line break becomes one space, with \r\n counted as a single break, so a quoted name
    // keeps to one line of the file.
    EXPECT_EQ(CsvFormat::QuoteField("Line\r\nbreak\rand\nmore \"q\""), R"("Line break and more ""q""")");
    EXPECT_EQ(CsvFormat::QuoteField(""), R"("")");
}

TEST_F(LocationsExchangeServiceTest, ExportWritesAByteOrderMarkTheHeaderAndInvariantNumbersWithThePlatformsLineEnds) {
    // The time zone is not among the columns. In the expected text, a hex escape runs on over
    // following hex digits: the mark can be joined to "Name" because N is not one, but a text
    // starting with A to F or a digit would change the last byte.
    service.WriteCsv(file, {std::make_shared<Location>("New York, \"NY\"", "America/New_York", 40.71278, -74.00597, 33),
                            std::make_shared<Location>("Two\nlines", "UTC", 0, 1e-7, 1000000)});
    EXPECT_EQ(ReadFile(file), "\xEF\xBB\xBFName,Latitude,Longitude,Height\n"
                              "\"New York, \"\"NY\"\"\",40.71278,-74.00597,33\n"
                              "\"Two lines\",0,1E-07,1000000\n");
    service.WriteCsv(file, {});
    EXPECT_EQ(ReadFile(file), "\xEF\xBB\xBFName,Latitude,Longitude,Height\n");
    EXPECT_EQ(ServicesTest::FileNamesIn(folder.Path()), Names{"locations.csv"}) << "written through a temporary file";
}

TEST_F(LocationsExchangeServiceTest, AnExportImportsBackWithZonesFromTheCoordinates) {
    // The zones are left empty, and the file has no column for them, so the zones checked below
    // can only stem from the latitude and longitude.
    const LocationList exported{std::make_shared<Location>("New York, NY", "", 40.71278, -74.00597, 33.5),
                                std::make_shared<Location>("Sydney", "", -33.8688, 151.2093, 0)};
    service.WriteCsv(file, exported);
    const LocationList imported = service.ReadCsv(file);
    ASSERT_EQ(imported.size(), 2u);
    // The numbers are compared exactly, so the export has to write enough digits to restore the
    // same double.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(imported[i]->Name, exported[i]->Name);
        EXPECT_EQ(imported[i]->Latitude, exported[i]->Latitude);
        EXPECT_EQ(imported[i]->Longitude, exported[i]->Longitude);
        EXPECT_EQ(imported[i]->Height, exported[i]->Height);
    }
    EXPECT_EQ(imported[0]->TimeZoneId, "America/New_York");
    EXPECT_EQ(imported[1]->TimeZoneId, "Australia/Sydney");
}

TEST_F(LocationsExchangeServiceTest, TheFirstLineIsAHeaderOnlyWhenItReadsLikeOne) {
    const std::string data = "Paris,48.85,2.35,100\n";
    // Case, surrounding spaces and quotes do not matter when a header is recognised.
    EXPECT_EQ(ImportedNames(" name , LATITUDE ,\"Longitude\",height\n" + data), Names{"Paris"});
    // None of the three number columns holds a number here, which marks the line as a header; in
    // the Lyon line below all three do, so it is data.
    EXPECT_EQ(ImportedNames("Place,Lat,Lon,Elevation\n" + data), Names{"Paris"}) << "a header in other words";
    EXPECT_EQ(ImportedNames("Lyon,45.76,4.84,170\n" + data), (Names{"Lyon", "Paris"})) << "no header at all";
    // Nothing but blank lines is an empty list, not an error, whichever of the three line ends is
    // used.
    EXPECT_EQ(ImportedNames("\n  \r\n\r"), Names{});
    EXPECT_EQ(ImportedNames("Name,Latitude,Longitude,Height\r\n\r\n" + data + "\r\n"), Names{"Paris"});
}

TEST_F(LocationsExchangeServiceTest, LinesOfUnicodeWhiteSpaceAreBlank) {
    const char* spaces[] = {
        "\xC2\xA0",                  // no-break space
        "\xE3\x80\x80",              // ideographic space
        "\xE2\x80\x83\xE2\x80\xAF",  // em space, narrow no-break space
        "\xC2\x85",                  // next line
        "\xE2\x80\xA8\t ",           // line separator among ASCII spaces
    };
    const std::string data = "Paris,48.85,2.35,100\n";
    // Copied into a std::string so that the concatenations below work; two plain char pointers
    // cannot be added.
    for (const std::string blank : spaces) {
        // The header comes second in the file, so detection has to pass over blank lines first.
        // The last blank has no line end after it.
        EXPECT_EQ(ImportedNames(blank + "\n" + "Name,Latitude,Longitude,Height\n" + blank + "\n" + data + blank),
                  Names{"Paris"})
            << blank;
        // This first line parses as data, so it is not taken for a header; it is then dropped for
        // its blank name.
        EXPECT_EQ(ImportedNames("\"" + blank + "\",10,10,0\n" + data), Names{"Paris"}) << "a blank name: " << blank;
    }
    EXPECT_EQ(ImportedNames("\xC2\xA0Lyon\xC2\xA0,45.76,4.84,170"), Names{"Lyon"});
    // Invisible, but not white space: a name.
    EXPECT_EQ(ImportedNames("\xE2\x80\x8B,45.76,4.84,170"), Names{"\xE2\x80\x8B"});
}

TEST_F(LocationsExchangeServiceTest, AFileLargerThanTheReadCapIsRefusedByName) {
    WriteFile(file, "Paris,48.85,2.35,100\n");
    // Growing the file pads it with zero bytes, which gives an exact size of one byte over the cap
    // without building a huge string.
    std::filesystem::resize_file(file, CsvExchangeServiceBase::MaxFileBytes + 1);
    try {
        service.ReadCsv(file);
        FAIL() << "a file over the cap was read";
    } catch (const Ulzo::Services::IOException& error) {
        EXPECT_EQ(std::string(error.what()), "The file '" + file.string() + "' is larger than 16 MiB.");
    }
    std::filesystem::resize_file(file, CsvExchangeServiceBase::MaxFileBytes);
    EXPECT_THROW(service.ReadCsv(file), Ulzo::Core::FormatException) << "at the cap it is read (NULs fail a line)";
}

TEST_F(LocationsExchangeServiceTest, AFirstLineThatIsNeitherHeaderNorDataIsRefused) {
    // The tail both messages share; the two cases differ in the line number alone.
    const std::string expected =
        ": some of its fields carry the type their column expects and some do not, so it cannot be told apart from a "
        "column header and would otherwise be discarded without a word. Correct the line, or remove it.\n"
        "Expected header: Name,Latitude,Longitude,Height\nLine content: Paris,48.85,east,100";
    // 48.85 and 100 are numbers but "east" is not, so the line is neither fully data nor fully
    // header.
    EXPECT_EQ(ImportError("Paris,48.85,east,100\nLyon,45.76,4.84,170"), "Error parsing CSV at line 1" + expected);
    // Line numbers count blank lines too, so they match what an editor shows.
    EXPECT_EQ(ImportError("\nParis,48.85,east,100"), "Error parsing CSV at line 2" + expected);
}

TEST_F(LocationsExchangeServiceTest, ABadLineFailsTheImportNamingItsNumberAndContent) {
    // The good first line does not save the import: one bad line discards the whole list.
    EXPECT_EQ(ImportError("Paris,48.85,2.35,100\nLyon,45.76,4.84,tall"),
              "Error parsing CSV at line 2: Unable to parse height: tall\nLine content: Lyon,45.76,4.84,tall");
    EXPECT_EQ(ImportError("Lonely"), "Error parsing CSV at line 1: Expected 4 fields but found 1\nLine content: Lonely");
    EXPECT_EQ(ImportError("Name,Latitude,Longitude,Height\nParis,48.85,2.35,100\n\nName,Latitude,Longitude,Height"),
              "Error parsing CSV at line 4: Unable to parse latitude: Latitude\nLine content: Name,Latitude,Longitude,Height");
    EXPECT_EQ(ImportError("Paris,\"48.85\",2.35,100\nLyon,45.76,4.84,\"x\""),
              "Error parsing CSV at line 2: Unable to parse height: \"x\"\nLine content: Lyon,45.76,4.84,\"x\"");

    try {
        Import("Paris,48.85,2.35,100\nLyon,45.76,4.84,tall");
        FAIL();
    } catch (const Ulzo::Core::FormatException& error) {
        try {
            // Returns normally if nothing is nested, which leads to the failure below; otherwise
            // it throws the inner error into the inner catch.
            std::rethrow_if_nested(error);
            FAIL() << "the line's own error is kept as the inner error";
        } catch (const Ulzo::Core::FormatException& inner) {
            EXPECT_STREQ(inner.what(), "Unable to parse height: tall");
        }
    }
}

TEST_F(LocationsExchangeServiceTest, LinesThatNameNoPlaceAreSkippedQuietly) {
    // The limits are inclusive: 90 and -180 stay, 91 and -180.5 go. NaN and Infinity parse as
    // numbers, so they are skipped as places instead of failing the import as text would. Of eight
    // data lines, two remain.
    const auto imported = Import(
        "Name,Latitude,Longitude,Height\n"
        "North pole,90,-180,0\n"
        "Too far north,91,0,0\n"
        "Too far west,0,-180.5,0\n"
        "Unknown,NaN,0,0\n"
        "Infinite,0,0,Infinity\n"
        ",10,10,0\n"
        "\"  \",10,10,0\n"
        "\"Quoted, with comma\",+1E1, 20 ,-5.5\n");
    ASSERT_EQ(imported.size(), 2u);
    EXPECT_EQ(imported[0]->Name, "North pole");
    EXPECT_EQ(imported[1]->Name, "Quoted, with comma");
    EXPECT_EQ(imported[1]->Latitude, 10);
    EXPECT_EQ(imported[1]->Height, -5.5);
}

TEST_F(LocationsExchangeServiceTest, ByteOrderMarksChooseTheEncoding) {
    const auto utf16 = [](bool bigEndian, const std::u16string& text) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : text) {
            const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
            // The braces build a string of these two characters; parentheses would read them as a
            // count and a fill character.
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    };
    const std::u16string text = u"Name,Latitude,Longitude,Height\r\nZ\u00FCrich,47.37,8.54,1339\r\n";
    EXPECT_EQ(ImportedNames(utf16(false, text)), Names{"Zürich"});
    EXPECT_EQ(ImportedNames(utf16(true, text)), Names{"Zürich"});
    // The mark has to be removed before parsing, or it would become part of the first name.
    EXPECT_EQ(ImportedNames("\xEF\xBB\xBFZ\xC3\xBCrich,47.37,8.54,1339"), Names{"Zürich"});
    // A single 0xFC byte is not UTF-8; it is replaced and the import goes on.
    EXPECT_EQ(ImportedNames("Z\xFCrich,47.37,8.54,1339"), Names{"Z\xEF\xBF\xBDrich"}) << "no valid UTF-8: U+FFFD";
}

TEST_F(LocationsExchangeServiceTest, AMissingFileIsReportedByName) {
    try {
        service.ReadCsv(folder / "missing.csv");
        FAIL();
    } catch (const Ulzo::Services::FileNotFoundException& error) {
        EXPECT_EQ(std::string(error.what()), "The file '" + (folder / "missing.csv").string() + "' was not found.");
        EXPECT_EQ(error.FileName(), (folder / "missing.csv").string());
    }
    // A folder in place of a file gets the same error as a missing file.
    EXPECT_THROW(service.ReadCsv(folder.Path()), Ulzo::Services::FileNotFoundException);
}
