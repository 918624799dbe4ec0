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

// A block keeps its bounds as half-byte or byte lengths, or 16- or 32-bit
// offsets, whichever holds its texts; and a count or type beyond its short
// fields behind the header. Every cell must read back the same either way,
// by index and by a walk, whatever its neighbours' form.
TEST(Record, ReadsEveryCellBackInEveryFormOfItsBounds) {
    const auto cellsOf = [](std::size_t count, std::size_t longest) {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < count; ++i) cells.push_back(std::string(i * 7 % (longest + 1), char('a' + i % 26)));
        cells.back() = std::string(longest, 'z');
        return cells;
    };
    const struct {
        std::vector<std::string> cells;
        RecordType type;
    } cases[] = {
        {cellsOf(51, 15), RecordType::GeocentricEphemeris},  // half bytes, odd and even counts
        {cellsOf(50, 15), RecordType::GeocentricEphemeris},
        {cellsOf(40, 16), RecordType::HeliocentricEphemeris},  // bytes
        {cellsOf(40, 255), RecordType::HeliocentricEphemeris},
        {cellsOf(30, 256), RecordType::TopocentricEphemeris},  // 16-bit offsets
        {cellsOf(3, 15), static_cast<RecordType>(1000)},       // a type beyond a byte
        {cellsOf(3, 15), static_cast<RecordType>(-129)},
        {cellsOf(70'000, 3), RecordType::GeocentricEphemeris},  // more texts than 16 bits count
    };
    for (const auto& c : cases) {
        const Record record(DateTimeUTC(2000, 1, 1, 0, 0, 0), MakeLocalDateTime(2000, 1, 1), c.type,
                            RecordTypeNames::For(c.type), c.cells);
        SCOPED_TRACE(std::to_string(c.cells.size()) + " cells");
        const RecordCells cells = record.RecordMetrics();
        ASSERT_EQ(cells.size(), c.cells.size());
        for (std::size_t i = 0; i<c.cells.size(); i += c.cells.size()> 100 ? 997 : 1)
            ASSERT_EQ(cells[i], c.cells[i]) << i;
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(cells.ToVector(), c.cells);
        EXPECT_EQ(record.Type(), c.type);
        EXPECT_EQ(record.RecordTypeName(), RecordTypeNames::For(c.type));
    }
}

TEST(Record, CopiesShareOneCompactBlockThatOutlivesTheOriginal) {
    auto original = std::make_unique<Record>(DateTimeUTC(2000, 1, 1, 0, 0, 0), "Etc/UTC",
                                             RecordType::GeocentricEphemeris, TenBodies());
    // Ten bodies of five cells: 400 bytes of raw positions, 420 of texts;
    // with the reference that holds it, under 500.
    EXPECT_LE(original->BlockSize() + sizeof(Record), 500u);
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
        std::size_t longest = c.storedNameBytes;
        for (const auto& cell : c.cells) {
            textBytes += cell.size();
            longest = std::max(longest, cell.size());
        }
        EXPECT_EQ(record.BlockSize(), Record::BlockSizeFor(c.cells.size(), textBytes, longest))
            << c.cells.size() << " cells";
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
