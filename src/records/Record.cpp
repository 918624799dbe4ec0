#include "records/Record.h"

#include <atomic>
#include <chrono>
#include <new>

#include "RecordBlockSlabs.h"

namespace Ulzo::Records {

namespace {

// The names of the known types; empty for any other value.
std::string_view KnownName(RecordType recordType) {
    switch (recordType) {
        case RecordType::GeocentricEphemeris: return "Geocentric Ephemeris";
        case RecordType::HeliocentricEphemeris: return "Heliocentric Ephemeris";
        case RecordType::TopocentricEphemeris: return "Topocentric Ephemeris";
        case RecordType::GeocentricAspectEphemeris: return "Geocentric Aspect Ephemeris";
        case RecordType::TopocentricAspectEphemeris: return "Topocentric Aspect Ephemeris";
        case RecordType::HeliocentricAspectEphemeris: return "Heliocentric Aspect Ephemeris";
    }
    return {};
}

// Blocks alive now, in every study, grid and snapshot together: how tests see
// that a study's records are gone once nothing shows or holds them. One
// relaxed increment per record is nothing next to the record's own positions.
std::atomic<std::size_t> liveBlocks{0};
// Blocks made so far: how tests see that an operation made no record, even
// one it let go of again before it returned.
std::atomic<std::size_t> madeBlocks{0};

}  // namespace

std::string RecordTypeNames::For(RecordType recordType) {
    const auto known = KnownName(recordType);
    return known.empty() ? std::to_string(static_cast<int32_t>(recordType)) : std::string(known);
}

// The fixed part of a record's block. Behind it: the bounds of its texts (the
// type name, then the cells) as 16-bit offsets when the texts are short
// enough, 32-bit otherwise, and then the texts themselves.
struct Record::Block {
    EphemerisEngine::DateTimeUTC utc;
    EphemerisEngine::LocalDateTime local;
    std::atomic<std::uint32_t> references{1};
    std::uint32_t texts = 0;
    RecordType type{};
    bool wide = false;
    // The type's own name is not stored; a name read from a file that
    // differs from it is.
    bool namedByType = false;
    // Carved from a slab rather than allocated on its own.
    bool inSlab = false;
    bool showsOffset = false;

    std::size_t BoundSize() const { return wide ? sizeof(std::uint32_t) : sizeof(std::uint16_t); }
    const void* Bounds() const { return this + 1; }
    void* Bounds() { return this + 1; }
    const char* Text() const { return static_cast<const char*>(Bounds()) + (texts + 1) * BoundSize(); }
    std::size_t Bound(std::size_t index) const {
        return wide ? static_cast<const std::uint32_t*>(Bounds())[index]
                    : static_cast<const std::uint16_t*>(Bounds())[index];
    }
    std::size_t Size() const { return sizeof(Block) + (texts + 1) * BoundSize() + Bound(texts); }
};

Record::Record(EphemerisEngine::DateTimeUTC dateTimeUtc, std::string_view timeZoneId, RecordType recordType,
               const std::vector<std::string>& recordMetrics)
    : Record(dateTimeUtc, EphemerisEngine::IanaTimeZone::Find(timeZoneId), recordType, recordMetrics) {}

Record::Record(EphemerisEngine::DateTimeUTC dateTimeUtc, const EphemerisEngine::IanaTimeZone& zone,
               RecordType recordType, const std::vector<std::string>& recordMetrics)
    : Record(dateTimeUtc, dateTimeUtc.ToDateTime(zone), recordType, RecordTypeNames::For(recordType), recordMetrics) {}

// Only an unknown type's name (its number) needs making; the text lives until
// the delegated constructor has copied it.
Record::Record(EphemerisEngine::DateTimeUTC dateTimeUtc, const EphemerisEngine::IanaTimeZone& zone,
               RecordType recordType, std::string_view cellTexts, const std::vector<std::uint32_t>& cellEnds)
    : Record(dateTimeUtc, dateTimeUtc.ToDateTime(zone), recordType,
             KnownName(recordType).empty() ? std::string_view(RecordTypeNames::For(recordType)) : KnownName(recordType),
             cellTexts, cellEnds) {}

Record::Record(EphemerisEngine::DateTimeUTC dateTimeUtc, EphemerisEngine::LocalDateTime clock, RecordType recordType,
               std::string_view cellTexts, const std::vector<std::uint32_t>& cellEnds, bool showsOffset)
    : Record(dateTimeUtc, clock, recordType,
             KnownName(recordType).empty() ? std::string_view(RecordTypeNames::For(recordType)) : KnownName(recordType),
             cellTexts, cellEnds, showsOffset) {}

Record::Record(EphemerisEngine::DateTimeUTC dateTimeUtc, EphemerisEngine::LocalDateTime dateTime, RecordType recordType,
               std::string_view recordTypeName, const std::vector<std::string>& recordMetrics, bool showsOffset) {
    std::size_t cellsTextSize = 0;
    for (const auto& cell : recordMetrics) cellsTextSize += cell.size();
    Build(
        dateTimeUtc, dateTime, recordType, recordTypeName, recordMetrics.size(), cellsTextSize,
        [&](std::size_t index) { return std::string_view(recordMetrics[index]); }, showsOffset);
}

Record::Record(EphemerisEngine::DateTimeUTC dateTimeUtc, EphemerisEngine::LocalDateTime dateTime, RecordType recordType,
               std::string_view recordTypeName, std::string_view cellTexts, const std::vector<std::uint32_t>& cellEnds,
               bool showsOffset) {
    Build(
        dateTimeUtc, dateTime, recordType, recordTypeName, cellEnds.size(), cellTexts.size(),
        [&](std::size_t index) {
            const std::size_t start = index == 0 ? 0 : cellEnds[index - 1];
            return cellTexts.substr(start, cellEnds[index] - start);
        },
        showsOffset);
}

template <class CellAt>
void Record::Build(EphemerisEngine::DateTimeUTC dateTimeUtc, EphemerisEngine::LocalDateTime dateTime,
                   RecordType recordType, std::string_view recordTypeName, std::size_t cellCount,
                   std::size_t cellsTextSize, CellAt cellAt, bool showsOffset) {
    const auto knownName = KnownName(recordType);
    const bool namedByType = !knownName.empty() && recordTypeName == knownName;
    if (namedByType) recordTypeName = {};
    const std::size_t texts = cellCount + 1;
    const std::size_t textSize = recordTypeName.size() + cellsTextSize;
    const bool wide = textSize > UINT16_MAX;
    const std::size_t boundSize = wide ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    const std::size_t size = BlockSizeFor(cellCount, textSize);
    void* inSlab = Detail::RecordBlockSlabs::TryAllocate(size);
    block_ = new (inSlab ? inSlab : ::operator new(size)) Block{dateTimeUtc, dateTime};
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    madeBlocks.fetch_add(1, std::memory_order_relaxed);
    block_->inSlab = inSlab != nullptr;
    block_->texts = static_cast<std::uint32_t>(texts);
    block_->type = recordType;
    block_->wide = wide;
    block_->namedByType = namedByType;
    block_->showsOffset = showsOffset;
    char* text = static_cast<char*>(block_->Bounds()) + (texts + 1) * boundSize;
    std::size_t offset = 0;
    std::size_t index = 0;
    const auto add = [&](std::string_view value) {
        if (wide) {
            static_cast<std::uint32_t*>(block_->Bounds())[index++] = static_cast<std::uint32_t>(offset);
        } else {
            static_cast<std::uint16_t*>(block_->Bounds())[index++] = static_cast<std::uint16_t>(offset);
        }
        std::copy(value.begin(), value.end(), text + offset);
        offset += value.size();
    };
    add(recordTypeName);
    for (std::size_t cell = 0; cell < cellCount; ++cell) add(cellAt(cell));
    add({});
}

Record::Record(const Record& other) noexcept : block_(other.block_) {
    if (block_) block_->references.fetch_add(1, std::memory_order_relaxed);
}

Record& Record::operator=(const Record& other) noexcept {
    Record copy(other);
    std::swap(block_, copy.block_);
    return *this;
}

Record& Record::operator=(Record&& other) noexcept {
    std::swap(block_, other.block_);
    return *this;
}

Record::~Record() {
    if (block_ && block_->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        const bool inSlab = block_->inSlab;
        block_->~Block();
        liveBlocks.fetch_sub(1, std::memory_order_relaxed);
        if (inSlab) {
            Detail::RecordBlockSlabs::Release(block_);
        } else {
            ::operator delete(block_);
        }
    }
}

const EphemerisEngine::DateTimeUTC& Record::DateTimeUtc() const { return block_->utc; }
EphemerisEngine::LocalDateTime Record::DateTime() const { return block_->local; }
RecordType Record::Type() const { return block_->type; }
bool Record::ShowsOffset() const { return block_->showsOffset; }

int Record::OffsetMinutes() const {
    using namespace std::chrono;
    const EphemerisEngine::DateTimeUTC& utc = block_->utc;
    const local_seconds utcFields = local_days{year{utc.Year()} / utc.Month() / utc.Day()} + hours(utc.Hour()) +
                                    minutes(utc.Minute()) + seconds(static_cast<int64_t>(utc.Seconds()));
    return static_cast<int>(round<minutes>(block_->local - utcFields).count());
}
std::string_view Record::RecordTypeName() const {
    return block_->namedByType ? KnownName(block_->type) : std::string_view(block_->Text(), block_->Bound(1));
}

RecordCells Record::RecordMetrics() const {
    return RecordCells(*this, block_->Text(), static_cast<const char*>(block_->Bounds()) + block_->BoundSize(), block_->wide,
                       block_->texts - 1);
}

std::size_t Record::BlockSize() const { return block_->Size(); }

std::size_t Record::BlockSizeFor(std::size_t cellCount, std::size_t textBytes) {
    // A bound for the start of every text (the type's name, then the cells)
    // and one for the end of the last.
    const std::size_t boundSize = textBytes > UINT16_MAX ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    return sizeof(Block) + (cellCount + 2) * boundSize + textBytes;
}

std::size_t Record::LiveBlockCount() { return liveBlocks.load(std::memory_order_relaxed); }

std::size_t Record::MadeBlockCount() { return madeBlocks.load(std::memory_order_relaxed); }

std::size_t Record::MappedSlabCount() { return Detail::RecordBlockSlabs::MappedCount(); }

void Record::StopFillingSlabOnThisThread() noexcept { Detail::RecordBlockSlabs::StopFilling(); }

}  // namespace Ulzo::Records
