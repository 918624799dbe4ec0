#include "records/Record.h"

#include <atomic>
#include <chrono>
#include <cstring>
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

namespace {

// The sum of the sixteen half bytes of a word, in a few operations: bytes of
// two half bytes each (at most 30), then every byte added into the top one.
std::size_t HalfByteSum(std::uint64_t word) {
    constexpr std::uint64_t Low = 0x0F0F0F0F0F0F0F0FULL;
    const std::uint64_t bytes = (word & Low) + ((word >> 4) & Low);
    return static_cast<std::size_t>((bytes * 0x0101010101010101ULL) >> 56);
}

// The same for the eight bytes of a word: 16-bit lanes (at most 510), then
// every lane added into the top one.
std::size_t ByteSum(std::uint64_t word) {
    constexpr std::uint64_t Low = 0x00FF00FF00FF00FFULL;
    const std::uint64_t lanes = (word & Low) + ((word >> 8) & Low);
    return static_cast<std::size_t>((lanes * 0x0001000100010001ULL) >> 48);
}

// An empty text's data may be null, which memcpy may not be given even for
// no bytes.
void CopyBytes(char* to, const char* from, std::size_t count) {
    if (count > 0) std::memcpy(to, from, count);
}

// The sum of the first `count` bytes, a word at a time; never reads past them.
std::size_t SumOfBytes(const unsigned char* bytes, std::size_t count, std::size_t (*wordSum)(std::uint64_t)) {
    std::size_t sum = 0;
    std::uint64_t word = 0;
    for (; count >= sizeof word; bytes += sizeof word, count -= sizeof word) {
        std::memcpy(&word, bytes, sizeof word);
        sum += wordSum(word);
    }
    if (count > 0) {
        word = 0;
        std::memcpy(&word, bytes, count);
        sum += wordSum(word);
    }
    return sum;
}

// Where text `index` of a block starts: the lengths before it added up, or
// its offset. Text 0 is the type name, text i + 1 cell i.
std::size_t TextStart(const void* bounds, TextBoundForm form, std::size_t index) {
    const auto* bytes = static_cast<const unsigned char*>(bounds);
    switch (form) {
        case TextBoundForm::HalfByteLengths: {
            std::size_t start = SumOfBytes(bytes, index / 2, HalfByteSum);
            if (index % 2 != 0) start += bytes[index / 2] & 0x0F;
            return start;
        }
        case TextBoundForm::ByteLengths:
            return SumOfBytes(bytes, index, ByteSum);
        case TextBoundForm::Offsets16:
            return static_cast<const std::uint16_t*>(bounds)[index];
        case TextBoundForm::Offsets32:
            return static_cast<const std::uint32_t*>(bounds)[index];
    }
    return 0;
}

std::size_t TextLength(const void* bounds, TextBoundForm form, std::size_t index) {
    const auto* bytes = static_cast<const unsigned char*>(bounds);
    switch (form) {
        case TextBoundForm::HalfByteLengths:
            return index % 2 == 0 ? bytes[index / 2] & 0x0F : bytes[index / 2] >> 4;
        case TextBoundForm::ByteLengths:
            return bytes[index];
        case TextBoundForm::Offsets16:
            return static_cast<std::size_t>(static_cast<const std::uint16_t*>(bounds)[index + 1]) -
                   static_cast<const std::uint16_t*>(bounds)[index];
        case TextBoundForm::Offsets32:
            return static_cast<std::size_t>(static_cast<const std::uint32_t*>(bounds)[index + 1]) -
                   static_cast<const std::uint32_t*>(bounds)[index];
    }
    return 0;
}

// The most compact form that holds texts whose longest has `longest` bytes
// and which take `textBytes` together.
TextBoundForm FormFor(std::size_t longest, std::size_t textBytes) {
    if (longest <= 0x0F) return TextBoundForm::HalfByteLengths;
    if (longest <= UINT8_MAX) return TextBoundForm::ByteLengths;
    return textBytes > UINT16_MAX ? TextBoundForm::Offsets32 : TextBoundForm::Offsets16;
}

// The bytes the bounds of `texts` texts take in `form`.
std::size_t BoundBytes(TextBoundForm form, std::size_t texts) {
    switch (form) {
        case TextBoundForm::HalfByteLengths:
            return (texts + 1) / 2;
        case TextBoundForm::ByteLengths:
            return texts;
        case TextBoundForm::Offsets16:
            return (texts + 1) * sizeof(std::uint16_t);
        case TextBoundForm::Offsets32:
            return (texts + 1) * sizeof(std::uint32_t);
    }
    return 0;
}

}  // namespace

std::size_t RecordCells::Start(std::size_t index) const { return TextStart(bounds_, form_, index + 1); }
std::size_t RecordCells::Length(std::size_t index) const { return TextLength(bounds_, form_, index + 1); }

// The fixed part of a record's block. Behind it: the count of texts and the
// type when they outgrow the header's short fields, the bounds of its texts
// (the type name, then the cells) in the most compact form that holds them,
// and then the texts themselves.
struct Record::Block {
    // What the short fields cannot hold: more than 65,535 texts, or a type
    // read from a file beyond a byte.
    struct Extension {
        std::uint32_t texts;
        RecordType type;
    };
    enum Flag : std::uint8_t {
        FormBits = 0x03,
        // The type's own name is not stored; a name read from a file that
        // differs from it is.
        NamedByType = 0x04,
        // Carved from a slab rather than allocated on its own.
        InSlab = 0x08,
        ShowsOffset = 0x10,
        Extended = 0x20,
    };

    EphemerisEngine::DateTimeUTC utc;
    EphemerisEngine::LocalDateTime local;
    std::atomic<std::uint32_t> references{1};
    std::uint16_t shortTexts = 0;
    std::int8_t shortType = 0;
    std::uint8_t flags = 0;

    static bool NeedsExtension(std::size_t texts, RecordType type) {
        const auto value = static_cast<std::int32_t>(type);
        return texts > UINT16_MAX || value < INT8_MIN || value > INT8_MAX;
    }
    static std::size_t HeaderBytes(bool extended) { return sizeof(Block) + (extended ? sizeof(Extension) : 0); }

    bool Has(Flag flag) const { return (flags & flag) != 0; }
    const Extension* Beyond() const { return reinterpret_cast<const Extension*>(this + 1); }
    std::size_t Texts() const { return Has(Flag::Extended) ? Beyond()->texts : shortTexts; }
    RecordType Type() const { return Has(Flag::Extended) ? Beyond()->type : static_cast<RecordType>(shortType); }
    TextBoundForm Form() const { return static_cast<TextBoundForm>(flags & Flag::FormBits); }
    const void* Bounds() const { return reinterpret_cast<const char*>(this) + HeaderBytes(Has(Flag::Extended)); }
    void* Bounds() { return reinterpret_cast<char*>(this) + HeaderBytes(Has(Flag::Extended)); }
    const char* Text() const { return static_cast<const char*>(Bounds()) + BoundBytes(Form(), Texts()); }
    std::size_t Size() const {
        return HeaderBytes(Has(Flag::Extended)) + BoundBytes(Form(), Texts()) + TextStart(Bounds(), Form(), Texts());
    }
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
        [&](std::size_t index) { return recordMetrics[index].size(); },
        [&](char* to) {
            for (const auto& cell : recordMetrics) to = std::copy(cell.begin(), cell.end(), to);
        },
        showsOffset);
}

Record::Record(EphemerisEngine::DateTimeUTC dateTimeUtc, EphemerisEngine::LocalDateTime dateTime, RecordType recordType,
               std::string_view recordTypeName, std::string_view cellTexts, const std::vector<std::uint32_t>& cellEnds,
               bool showsOffset) {
    Build(
        dateTimeUtc, dateTime, recordType, recordTypeName, cellEnds.size(), cellTexts.size(),
        [&](std::size_t index) { return std::size_t{cellEnds[index]} - (index == 0 ? 0 : cellEnds[index - 1]); },
        [&](char* to) { CopyBytes(to, cellTexts.data(), cellEnds.empty() ? 0 : cellEnds.back()); }, showsOffset);
}

template <class CellLength, class CopyCells>
void Record::Build(EphemerisEngine::DateTimeUTC dateTimeUtc, EphemerisEngine::LocalDateTime dateTime,
                   RecordType recordType, std::string_view recordTypeName, std::size_t cellCount,
                   std::size_t cellsTextSize, CellLength cellLength, CopyCells copyCells, bool showsOffset) {
    const auto knownName = KnownName(recordType);
    const bool namedByType = !knownName.empty() && recordTypeName == knownName;
    if (namedByType) recordTypeName = {};
    const std::size_t texts = cellCount + 1;
    const std::size_t textSize = recordTypeName.size() + cellsTextSize;
    // Every length's bits together: under 16 or 256 exactly when the longest is.
    std::size_t longest = recordTypeName.size();
    for (std::size_t cell = 0; cell < cellCount; ++cell) longest |= cellLength(cell);
    const TextBoundForm form = FormFor(longest, textSize);
    const bool extended = Block::NeedsExtension(texts, recordType);
    const std::size_t size = Block::HeaderBytes(extended) + BoundBytes(form, texts) + textSize;
    void* inSlab = Detail::RecordBlockSlabs::TryAllocate(size);
    block_ = new (inSlab ? inSlab : ::operator new(size)) Block{dateTimeUtc, dateTime};
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    madeBlocks.fetch_add(1, std::memory_order_relaxed);
    block_->flags = static_cast<std::uint8_t>(static_cast<std::uint8_t>(form) | (namedByType ? Block::NamedByType : 0) |
                                              (inSlab ? Block::InSlab : 0) | (showsOffset ? Block::ShowsOffset : 0) |
                                              (extended ? Block::Extended : 0));
    if (extended) {
        new (block_ + 1) Block::Extension{static_cast<std::uint32_t>(texts), recordType};
    } else {
        block_->shortTexts = static_cast<std::uint16_t>(texts);
        block_->shortType = static_cast<std::int8_t>(recordType);
    }
    auto* bounds = static_cast<unsigned char*>(block_->Bounds());
    char* text = reinterpret_cast<char*>(bounds) + BoundBytes(form, texts);
    CopyBytes(text, recordTypeName.data(), recordTypeName.size());
    copyCells(text + recordTypeName.size());
    if (form == TextBoundForm::HalfByteLengths) {
        // Nearly every record: two lengths a byte, the type name's and cell
        // 0's first, then cells 1 and 2, and so on; no offsets to keep.
        bounds[0] = static_cast<unsigned char>(recordTypeName.size() | (cellCount > 0 ? cellLength(0) << 4 : 0));
        for (std::size_t cell = 1; cell < cellCount; cell += 2)
            bounds[(cell + 1) / 2] =
                static_cast<unsigned char>(cellLength(cell) | (cell + 1 < cellCount ? cellLength(cell + 1) << 4 : 0));
        return;
    }
    std::size_t offset = 0;
    std::size_t index = 0;
    const auto bound = [&](std::size_t length) {
        switch (form) {
            case TextBoundForm::HalfByteLengths:  // laid out above
                break;
            case TextBoundForm::ByteLengths:
                bounds[index] = static_cast<unsigned char>(length);
                break;
            case TextBoundForm::Offsets16:
                static_cast<std::uint16_t*>(block_->Bounds())[index] = static_cast<std::uint16_t>(offset);
                break;
            case TextBoundForm::Offsets32:
                static_cast<std::uint32_t*>(block_->Bounds())[index] = static_cast<std::uint32_t>(offset);
                break;
        }
        ++index;
        offset += length;
    };
    bound(recordTypeName.size());
    for (std::size_t cell = 0; cell < cellCount; ++cell) bound(cellLength(cell));
    // Offsets close with the end of the last text; lengths need no closing.
    if (form == TextBoundForm::Offsets16 || form == TextBoundForm::Offsets32) bound(0);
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
        const bool inSlab = block_->Has(Block::InSlab);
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
RecordType Record::Type() const { return block_->Type(); }
bool Record::ShowsOffset() const { return block_->Has(Block::ShowsOffset); }

int Record::OffsetMinutes() const {
    using namespace std::chrono;
    const EphemerisEngine::DateTimeUTC& utc = block_->utc;
    const local_seconds utcFields = local_days{year{utc.Year()} / utc.Month() / utc.Day()} + hours(utc.Hour()) +
                                    minutes(utc.Minute()) + seconds(static_cast<int64_t>(utc.Seconds()));
    return static_cast<int>(round<minutes>(block_->local - utcFields).count());
}
std::string_view Record::RecordTypeName() const {
    return block_->Has(Block::NamedByType)
               ? KnownName(block_->Type())
               : std::string_view(block_->Text(), TextLength(block_->Bounds(), block_->Form(), 0));
}

RecordCells Record::RecordMetrics() const {
    return RecordCells(*this, block_->Text(), block_->Bounds(), block_->Form(), block_->Texts() - 1);
}

std::size_t Record::BlockSize() const { return block_->Size(); }

std::size_t Record::BlockSizeFor(std::size_t cellCount, std::size_t textBytes, std::size_t longestText) {
    // For the types the program makes; one read from a file beyond a byte
    // takes an extension more.
    return Block::HeaderBytes(Block::NeedsExtension(cellCount + 1, RecordType::GeocentricEphemeris)) +
           BoundBytes(FormFor(longestText, textBytes), cellCount + 1) + textBytes;
}

std::size_t Record::LiveBlockCount() { return liveBlocks.load(std::memory_order_relaxed); }

std::size_t Record::MadeBlockCount() { return madeBlocks.load(std::memory_order_relaxed); }

std::size_t Record::MappedSlabCount() { return Detail::RecordBlockSlabs::MappedCount(); }

void Record::StopFillingSlabOnThisThread() noexcept { Detail::RecordBlockSlabs::StopFilling(); }

}  // namespace Ulzo::Records
