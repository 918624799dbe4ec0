#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/IanaTimeZone.h"
#include "ephemeris/LocalDateTime.h"

namespace Ulzo::Records {

enum class RecordType : int32_t {
    GeocentricEphemeris = 0,
    HeliocentricEphemeris = 1,
    TopocentricEphemeris = 2,
    GeocentricAspectEphemeris = 3,
    TopocentricAspectEphemeris = 4,
    HeliocentricAspectEphemeris = 5,
};

struct RecordTypeNames {
    // The type's display name; an unknown value's name is its number.
    static std::string For(RecordType recordType);
};

class RecordCells;

// One row of a study's results. Its cells are finished texts, made once when
// the record is generated, so the grid, the clipboard, the CSV file and the
// workspace file all show the same digits.
//
// A record is a reference to one immutable block holding its instants, its
// type and all its texts; copies share the block, so the study, the grid and
// an export's snapshot hold the same bytes and copying a batch costs a
// reference count per record.
class Record {
public:
    Record(EphemerisEngine::DateTimeUTC dateTimeUtc, std::string_view timeZoneId, RecordType recordType,
           const std::vector<std::string>& recordMetrics);
    Record(EphemerisEngine::DateTimeUTC dateTimeUtc, const EphemerisEngine::IanaTimeZone& zone, RecordType recordType,
           const std::vector<std::string>& recordMetrics);
    // The cells as one text, `cellEnds[i]` where cell i ends in it: what a
    // factory that formats every cell into one reused buffer hands over.
    Record(EphemerisEngine::DateTimeUTC dateTimeUtc, const EphemerisEngine::IanaTimeZone& zone, RecordType recordType,
           std::string_view cellTexts, const std::vector<std::uint32_t>& cellEnds);
    // A record whose Date Time reads `clock` rather than the zone's wall
    // clock: a time scale other than the zone's, or a wall-clock time the
    // zone repeats, which then shows its offset from UTC.
    Record(EphemerisEngine::DateTimeUTC dateTimeUtc, EphemerisEngine::LocalDateTime clock, RecordType recordType,
           std::string_view cellTexts, const std::vector<std::uint32_t>& cellEnds, bool showsOffset);
    // Stores all as given; used when a workspace file is read.
    Record(EphemerisEngine::DateTimeUTC dateTimeUtc, EphemerisEngine::LocalDateTime dateTime, RecordType recordType,
           std::string_view recordTypeName, const std::vector<std::string>& recordMetrics, bool showsOffset = false);
    // The same with the cells as one text, as the file reader collects them.
    Record(EphemerisEngine::DateTimeUTC dateTimeUtc, EphemerisEngine::LocalDateTime dateTime, RecordType recordType,
           std::string_view recordTypeName, std::string_view cellTexts, const std::vector<std::uint32_t>& cellEnds,
           bool showsOffset = false);
    Record(const Record& other) noexcept;
    Record(Record&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    Record& operator=(const Record& other) noexcept;
    Record& operator=(Record&& other) noexcept;
    ~Record();

    const EphemerisEngine::DateTimeUTC& DateTimeUtc() const;
    // The instant's wall-clock time at the study's location, or its reading
    // in the study's time scale.
    EphemerisEngine::LocalDateTime DateTime() const;
    // Whether the Date Time text carries its offset from UTC: the wall-clock
    // time occurs twice in the zone and would otherwise read like another row.
    bool ShowsOffset() const;
    // That offset: DateTime() less the UTC instant, in whole minutes.
    int OffsetMinutes() const;
    RecordType Type() const;
    std::string_view RecordTypeName() const;
    RecordCells RecordMetrics() const;

    // The bytes the record's block occupies, for measuring.
    std::size_t BlockSize() const;
    // The bytes of a block of `cellCount` cells whose texts (the cells' and
    // an unknown type's name) take `textBytes` bytes, the longest of them
    // `longestText`: what BlockSize() gives for such a record, and what
    // estimates of a run's memory start from.
    static std::size_t BlockSizeFor(std::size_t cellCount, std::size_t textBytes, std::size_t longestText);
    // How many record blocks are alive in the whole process.
    static std::size_t LiveBlockCount();
    // How many record blocks the process has made so far, whether alive or not.
    static std::size_t MadeBlockCount();
    // How many 2 MiB slabs that blocks are carved from are mapped now.
    static std::size_t MappedSlabCount();
    // The calling thread stops filling its current slab, so the slab goes
    // back to the system with its last block; for threads that make records
    // for others and then idle.
    static void StopFillingSlabOnThisThread() noexcept;

private:
    struct Block;
    // Lays out the block; `cellLength(i)` gives the length of cell i's text,
    // and `copyCells(to)` copies every cell's text there, back to back.
    template <class CellLength, class CopyCells>
    void Build(EphemerisEngine::DateTimeUTC dateTimeUtc, EphemerisEngine::LocalDateTime dateTime, RecordType recordType,
               std::string_view recordTypeName, std::size_t cellCount, std::size_t cellsTextSize, CellLength cellLength,
               CopyCells copyCells, bool showsOffset);

    Block* block_;
};

// How a block finds where each of its texts starts. Short texts, which nearly
// every record has, keep only their lengths, in half a byte or a byte each;
// a text starts where the lengths before it add up to. Longer ones keep 16-
// or 32-bit offsets.
enum class TextBoundForm : std::uint8_t { HalfByteLengths, ByteLengths, Offsets16, Offsets32 };

// The cell texts of a record: a read-only view into the record's block that
// keeps the block alive, so it may outlive the record it came from.
class RecordCells {
public:
    // Walks the cells in order, carrying where the current one starts, so a
    // walk over a record costs a length per cell whatever the bounds' form.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const RecordCells* cells, std::size_t index)
            : cells_(cells), index_(index), start_(index < cells->count_ ? cells->Start(index) : 0) {}
        std::string_view operator*() const { return {cells_->text_ + start_, cells_->Length(index_)}; }
        const_iterator& operator++() {
            start_ += cells_->Length(index_);
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            auto before = *this;
            ++*this;
            return before;
        }
        difference_type operator-(const const_iterator& other) const {
            return static_cast<difference_type>(index_) - static_cast<difference_type>(other.index_);
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const RecordCells* cells_ = nullptr;
        std::size_t index_ = 0;
        std::size_t start_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    // `bounds` describe `count + 1` texts, the first the record's type name
    // (empty when not stored), in `form`; `text` is where the first starts.
    RecordCells(Record owner, const char* text, const void* bounds, TextBoundForm form, std::size_t count)
        : owner_(std::move(owner)), text_(text), bounds_(bounds), form_(form), count_(count) {}

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](std::size_t index) const { return {text_ + Start(index), Length(index)}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }
    std::vector<std::string> ToVector() const { return {begin(), end()}; }
    // Every cell's text back to back, for a writer that checks all of them at once.
    std::string_view Texts() const { return {text_ + Start(0), Start(count_) - Start(0)}; }

    friend bool operator==(const RecordCells& a, const RecordCells& b) { return std::ranges::equal(a, b); }
    friend bool operator==(const RecordCells& a, const std::vector<std::string>& b) { return std::ranges::equal(a, b); }

private:
    // Where cell `index` starts and how long it is, from the start of the type name.
    std::size_t Start(std::size_t index) const;
    std::size_t Length(std::size_t index) const;

    Record owner_;
    const char* text_;
    const void* bounds_;
    TextBoundForm form_;
    std::size_t count_;
};

}  // namespace Ulzo::Records
