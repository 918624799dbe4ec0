#include <gtest/gtest.h>

#include <thread>

#include "RecordsTestSupport.h"
#include "records/Record.h"

using namespace Ulzo::Records;
using namespace RecordsTestSupport;

namespace {

// The cells of ten bodies as the factory writes them.
std::vector<std::string> TenBodies() {
    std::vector<std::string> cells;
    for (int body = 0; body < 10; ++body) {
        cells.insert(cells.end(), {"123.45678", "03°Leo27'D", "-1.23456", "1.01234", "0.98564"});
    }
    return cells;
}

}  // namespace

TEST(Record, KeepsEveryTextAsGivenWhateverItsLength) {
    const std::string longCell(70'000, 'x');
    const std::vector<std::vector<std::string>> cases{{}, {"", "a", ""}, TenBodies(), {"é\"|", longCell, "z"}};
    for (const auto& cells : cases) {
        const Record record(DateTimeUTC(2000, 1, 1, 0, 0, 0), MakeLocalDateTime(2000, 1, 2), RecordType::TopocentricEphemeris,
                            "Custom Name", cells);
        EXPECT_EQ(record.RecordMetrics(), cells);
        EXPECT_EQ(record.RecordMetrics().size(), cells.size());
        EXPECT_EQ(record.RecordTypeName(), "Custom Name");
        EXPECT_EQ(record.Type(), RecordType::TopocentricEphemeris);
        EXPECT_EQ(record.DateTime(), MakeLocalDateTime(2000, 1, 2));
        EXPECT_EQ(record.DateTimeUtc(), DateTimeUTC(2000, 1, 1, 0, 0, 0));
    }
}

TEST(Record, CopiesShareOneCompactBlockThatOutlivesTheOriginal) {
    auto original = std::make_unique<Record>(DateTimeUTC(2000, 1, 1, 0, 0, 0), "Etc/UTC",
                                             RecordType::GeocentricEphemeris, TenBodies());
    // Ten bodies of five cells: 400 bytes of raw positions, well under 600 as texts.
    EXPECT_LE(original->BlockSize(), 600u);
    const Record copy = *original;
    const auto cells = original->RecordMetrics();
    EXPECT_EQ(copy.RecordMetrics()[7].data(), cells[7].data()) << "a copy is a reference, not new texts";
    original.reset();
    EXPECT_EQ(cells, TenBodies());
    EXPECT_EQ(copy.RecordTypeName(), "Geocentric Ephemeris");
}

// Estimates of a run's memory are made from the size a block of so many
// cells takes; it must be the size such a block does take.
TEST(Record, TheSizeOfABlockIsKnownFromItsCellsAndTexts) {
    const std::string longCell(70'000, 'x');  // past 16-bit bounds
    const struct {
        std::vector<std::string> cells;
        std::string typeName;
        std::size_t storedNameBytes;  // a type's own name is not stored
    } cases[] = {
        {{}, "Geocentric Ephemeris", 0},
        {TenBodies(), "Geocentric Ephemeris", 0},
        {TenBodies(), "Custom Name", 11},
        {{longCell, "z"}, "Geocentric Ephemeris", 0},
    };
    for (const auto& c : cases) {
        const Record record(DateTimeUTC(2000, 1, 1, 0, 0, 0), MakeLocalDateTime(2000, 1, 1),
                            RecordType::GeocentricEphemeris, c.typeName, c.cells);
        std::size_t textBytes = c.storedNameBytes;
        for (const auto& cell : c.cells) textBytes += cell.size();
        EXPECT_EQ(record.BlockSize(), Record::BlockSizeFor(c.cells.size(), textBytes)) << c.cells.size() << " cells";
    }
}

// Blocks are carved from slabs that the making thread fills: a run's records
// must stay whole after that thread has ended, and each may go on any thread.
TEST(Record, RecordsOutliveTheThreadThatMadeThemAndMayBeReleasedOnAnyThread) {
    constexpr int Count = 20'000;  // several slabs' worth
    const auto& utc = IanaTimeZone::Find("Etc/UTC");
    std::vector<Record> records;
    std::thread maker([&] {
        std::string texts;
        std::vector<std::uint32_t> ends;
        for (int i = 0; i < Count; ++i) {
            texts = std::to_string(i) + "é\"" + std::string(static_cast<size_t>(i % 700), 'x');
            ends = {static_cast<std::uint32_t>(std::to_string(i).size()), static_cast<std::uint32_t>(texts.size())};
            records.emplace_back(DateTimeUTC(2000, 1, 1, 0, 0, 0), utc, RecordType::GeocentricEphemeris, texts, ends);
        }
    });
    maker.join();
    const auto expectedCells = [](int i) {
        return std::vector<std::string>{std::to_string(i), "é\"" + std::string(static_cast<size_t>(i % 700), 'x')};
    };
    std::vector<Record> firstHalf(records.begin(), records.begin() + Count / 2);
    records.erase(records.begin(), records.begin() + Count / 2);
    std::thread([&] { firstHalf.clear(); }).join();
    for (int i = 0; i < Count / 2; ++i) {
        ASSERT_EQ(records[static_cast<size_t>(i)].RecordMetrics(), expectedCells(Count / 2 + i));
        ASSERT_EQ(records[static_cast<size_t>(i)].RecordTypeName(), "Geocentric Ephemeris");
    }
}

TEST(Record, LiveBlockCountFollowsTheLastReferenceNotEachCopy) {
    const auto before = Record::LiveBlockCount();
    {
        Record record(DateTimeUTC(2000, 1, 1, 0, 0, 0), IanaTimeZone::Find("Etc/UTC"), RecordType::GeocentricEphemeris,
                      std::vector<std::string>{"1", "2"});
        std::vector<Record> copies(3, record);
        EXPECT_EQ(Record::LiveBlockCount(), before + 1);
    }
    EXPECT_EQ(Record::LiveBlockCount(), before);
}
