/*
 * Checks the text made from copied records, in tab-delimited and Markdown form. The text made in
 * one go by ToString is the reference: the joined pieces of Write must equal it, and the size
 * estimates are measured against it. Generated records with uneven cells make the text long enough
 * to be split, cancelled midway and sampled. Small literal texts pin down the exact layout.
 */
#include "records/CopiedRecordsText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "core/Exceptions.h"

using namespace RecordsTestSupport;
using Ulzo::Records::CopiedRecordsText;
using Ulzo::Records::Record;
using Ulzo::Records::RecordType;
using Form = CopiedRecordsText::Form;

namespace {

// Hourly records whose cells differ in length from record to record.
std::vector<Record> VariedRecords(int count) {
    std::vector<Record> records;
    records.reserve(static_cast<std::size_t>(count));
    // The first cell runs from one to six digits: record 0 gives 0, record 1 gives 7919, record 13
    // gives 102947 % 100003 = 2944. The product fits an int for the 50,000 records used here at
    // most. Two of three records carry a second cell with outer spaces and a pipe, the Markdown
    // column separator.
    for (int i = 0; i < count; ++i)
        records.emplace_back(DateTimeUTC(2000, 1, 1, 0, 0, 0), MakeLocalDateTime(2000, 1, 1) + std::chrono::hours(i),
                             RecordType::GeocentricEphemeris, "Geocentric Ephemeris",
                             std::vector<std::string>{std::to_string(i * 7919 % 100003), i % 3 ? " a|b " : "c"});
    return records;
}

// Ids and headers are parallel lists: the id at a position selects the value, the header there is
// its title.
CopiedRecordsText Text(Form form) {
    return {form, {"DateTime", "RecordMetrics[0]", "RecordMetrics[1]"}, {"Date Time", "A", "B"}, Ulzo::Core::Culture()};
}

}  // namespace

// Columns other than the date and a record's cells: the type's name, a cell the
// record lacks and an id that names nothing read as the text they stand for.
TEST(CopiedRecordsText, TypeNamesMissingCellsAndUnknownIdsInBothForms) {
    const std::vector<Record> records{Record(DateTimeUTC(2000, 1, 1, 0, 0, 0), MakeLocalDateTime(2000, 1, 1),
                                             RecordType::HeliocentricEphemeris, "Heliocentric Ephemeris", {"1"})};
    // The index is read leniently: spaces and a plus sign around 0 still reach the first cell.
    // Index 5 lies beyond the single cell, so it gives an empty field but keeps its column.
    const std::vector<std::string> ids{"RecordTypeName", "RecordMetrics[ +0 ]", "RecordMetrics[5]", "Other"};
    const std::vector<std::string> headers{"Type", "First", "Sixth", "Other"};
    EXPECT_EQ(CopiedRecordsText(Form::TabDelimited, ids, headers, Ulzo::Core::Culture()).ToString(records),
              "Type\tFirst\tSixth\tOther\r\nHeliocentric Ephemeris\t1\t\t\r\n");
    EXPECT_EQ(CopiedRecordsText(Form::Markdown, ids, headers, Ulzo::Core::Culture()).ToString(records),
              "| Type | First | Sixth | Other |\r\n| --- | --- | --- | --- |\r\n"
              "| Heliocentric Ephemeris | 1 |  |  |\r\n");

    // A self-describing copy is its header lines in front of the plain text.
    for (const Form form : {Form::TabDelimited, Form::Markdown}) {
        CopiedRecordsText headed(form, ids, headers, Ulzo::Core::Culture());
        // The preamble appears unchanged in both forms, and the blank line after it is part of the
        // string itself.
        headed.SetPreamble("- **Zodiac**: Tropical\r\n\r\n");
        EXPECT_EQ(headed.ToString(records),
                  "- **Zodiac**: Tropical\r\n\r\n" +
                      CopiedRecordsText(form, ids, headers, Ulzo::Core::Culture()).ToString(records));
    }
}

// A large text is handed over in pieces, each ending with a whole line, that
// together are the text made at once; progress rises to 100.
TEST(CopiedRecordsText, WrittenInWholeLinePiecesThatMakeTheSameText) {
    const auto records = VariedRecords(40'000);
    for (const Form form : {Form::TabDelimited, Form::Markdown}) {
        SCOPED_TRACE(form == Form::Markdown ? "Markdown" : "tab-delimited");
        const CopiedRecordsText text = Text(form);
        std::string joined;
        int pieces = 0;
        std::vector<int> percents;
        text.Write(
            records,
            [&](std::string_view piece) {
                ++pieces;
                EXPECT_TRUE(piece.ends_with("\r\n"));
                // A piece closes only at a line end, so it may pass the nominal size by part of a
                // line; 100 bytes is ample for these short lines.
                EXPECT_LE(piece.size(), CopiedRecordsText::PieceSize + 100);
                joined += piece;
            },
            [&](int percent) { percents.push_back(percent); });
        EXPECT_EQ(joined, text.ToString(records));
        EXPECT_GT(pieces, 1);
        // Stops the test here when nothing was reported, since back() below needs an element.
        ASSERT_FALSE(percents.empty());
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
        // Sorted order alone would accept repeats; with no equal neighbours the percents rise
        // strictly.
        EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end()), percents.end()) << "each percent once";
        EXPECT_EQ(percents.back(), 100);
    }
}

// Cancels from inside the progress callback, so the stopping point is tied to a percent and not to
// timing. If 30 were never reported, nothing would cancel and the expected exception would not
// come.
TEST(CopiedRecordsText, ACancelledWriteStopsWithinAFewHundredRecords) {
    const auto records = VariedRecords(40'000);
    const CopiedRecordsText text = Text(Form::TabDelimited);
    Ulzo::Core::CancellationSource cancel;
    std::size_t lines = 0;
    int lastPercent = 0;
    EXPECT_THROW(text.Write(
                     records,
                     [&](std::string_view piece) {
                         // The comparison adds 0 or 1, so this counts delivered lines, the header
                         // included.
                         for (char c : piece) lines += c == '\n';
                     },
                     [&](int percent) {
                         lastPercent = percent;
                         if (percent == 30) cancel.Cancel();
                     },
                     cancel.Token()),
                 Ulzo::Core::OperationCanceledException);
    EXPECT_EQ(lastPercent, 30);
    // One percent of 40,000 records is 400, so fewer than 12,400 lines may have been handed over.
    EXPECT_LT(lines, records.size() * 31 / 100);
}

// The estimate asked before a copy: exact for lines of one length, close for
// lines that differ.
TEST(CopiedRecordsText, EstimatesTheSizeFromASampleOfTheRecords) {
    const CopiedRecordsText text = Text(Form::Markdown);
    // Builds the index-to-record accessor. It holds the vector by reference, so the vector must
    // outlive it; the stated return type avoids copying a record on each call, and at() throws on
    // an index past the end.
    const auto at = [](const std::vector<Record>& records) {
        return [&records](std::size_t index) -> const Record& { return records.at(index); };
    };
    // Copies of one record give lines of equal length, so any sample yields the true average and
    // the estimate must match to the byte.
    const std::vector<Record> even(5'000, VariedRecords(1).front());
    EXPECT_EQ(text.EstimateSize(even.size(), at(even)), text.ToString(even).size());
    const auto varied = VariedRecords(50'000);
    const double exact = static_cast<double>(text.ToString(varied).size());
    // Here line lengths vary, so the estimate may miss the real size by up to 3 percent either
    // way.
    EXPECT_NEAR(static_cast<double>(text.EstimateSize(varied.size(), at(varied))), exact, exact * 0.03);
    // With a count of zero what remains is the text of an empty list, even though the accessor
    // could still deliver records.
    EXPECT_EQ(text.EstimateSize(0, at(varied)), text.ToString({}).size());
}
