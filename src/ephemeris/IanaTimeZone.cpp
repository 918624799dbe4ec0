#include "ephemeris/IanaTimeZone.h"

#include <date/tz.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/PosixTimeZoneRule.h"

static_assert(USE_OS_TZDB, "zones must come from the system's zone files, never from a download");

namespace Ulzo::EphemerisEngine {

namespace Detail {

// One zone as the process knows it: the database's zone and, for zones whose
// compiled file stops listing transitions (at 2037) while daylight saving goes
// on, the yearly rule that holds from the last listed transition onwards.
struct ZoneEntry {
    std::string id;
    const date::time_zone* zone = nullptr;
    std::optional<PosixTimeZoneRule> tail;
    std::chrono::sys_seconds tailStart{};
};

}  // namespace Detail

namespace {

using namespace std::chrono;
using Detail::ZoneEntry;

// Where the system's compiled zone files lie; the date library reads the same.
constexpr std::string_view kZoneInfoDir = "/usr/share/zoneinfo";
constexpr size_t kMaxZoneIdLength = 128;
constexpr std::streamsize kMaxZoneFileSize = 1 << 20;

// Zone identifiers are letters, digits and "_+-" in segments joined by "/".
// Anything else (a dot, a leading or doubled slash) cannot name a zone and
// is refused before it reaches the database.
bool IsWellFormedZoneId(std::string_view id) {
    if (id.empty() || id.size() > kMaxZoneIdLength || id.front() == '/' || id.back() == '/') return false;
    char previous = '\0';
    for (const char c : id) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '+' || c == '-' || c == '/';
        if (!allowed || (c == '/' && previous == '/')) return false;
        previous = c;
    }
    return true;
}

// The POSIX rule at the end of a version 2+ compiled zone file. The path is
// built from the name the database gave the zone, never from caller text.
std::optional<PosixTimeZoneRule> ReadFooterRule(const date::time_zone& zone) {
    std::ifstream file(std::string(kZoneInfoDir) + "/" + zone.name(), std::ios::binary | std::ios::ate);
    const std::streamsize size = file ? static_cast<std::streamsize>(file.tellg()) : -1;
    if (size <= 0 || size > kMaxZoneFileSize) return std::nullopt;
    std::string content(static_cast<size_t>(size), '\0');
    if (!file.seekg(0).read(content.data(), size)) return std::nullopt;
    if (content.size() < 6 || content.compare(0, 4, "TZif") != 0 || content[4] < '2' || content.back() != '\n')
        return std::nullopt;
    const size_t open = content.rfind('\n', content.size() - 2);
    if (open == std::string::npos) return std::nullopt;
    return PosixTimeZoneRule::Parse(std::string_view(content).substr(open + 1, content.size() - open - 2));
}

std::unique_ptr<ZoneEntry> MakeEntry(std::string_view id, const date::time_zone* zone) {
    auto entry = std::make_unique<ZoneEntry>();
    entry->id = std::string(id);
    entry->zone = zone;
    // Loads the zone's file now, so that a damaged one fails the lookup. The
    // period in force at the end of the range began at the last listed
    // transition.
    const date::sys_info last = zone->get_info(date::sys_days{date::year{9999} / 1 / 1});
    auto rule = ReadFooterRule(*zone);
    if (rule && rule->HasDaylightSaving()) {
        entry->tail = std::move(rule);
        entry->tailStart = sys_seconds{last.begin.time_since_epoch()};
    }
    return entry;
}

const ZoneEntry& Lookup(std::string_view id) {
    if (!IsWellFormedZoneId(id))
        throw TimeZoneNotFoundException("\"" + std::string(id) + "\" is not a valid time zone identifier.");

    static std::mutex gate;
    static std::unordered_map<std::string, std::unique_ptr<ZoneEntry>> entries;
    std::lock_guard lock(gate);
    const std::string key(id);
    if (const auto found = entries.find(key); found != entries.end()) return *found->second;

    // Loading the database itself may fail (no zone files); that error keeps
    // its own message.
    date::get_tzdb();
    const date::time_zone* zone = nullptr;
    try {
        zone = date::locate_zone(id);
    } catch (const std::runtime_error&) {
        throw TimeZoneNotFoundException("The time zone \"" + key + "\" was not found in the time zone database.");
    }
    return *entries.emplace(key, MakeEntry(id, zone)).first->second;
}

}  // namespace

IanaTimeZone IanaTimeZone::Find(std::string_view id) {
    // Studies convert many times through one zone; keep the last lookup of
    // each thread so that the shared table's lock is taken once per zone.
    thread_local std::string lastId;
    thread_local const ZoneEntry* lastEntry = nullptr;
    if (lastEntry != nullptr && id == lastId) return IanaTimeZone(lastEntry);
    const ZoneEntry& entry = Lookup(id);
    lastId.assign(id);
    lastEntry = &entry;
    return IanaTimeZone(&entry);
}

std::string_view IanaTimeZone::Id() const { return entry_->id; }

seconds IanaTimeZone::OffsetAt(UtcDateTime utc) const {
    if (entry_->tail && utc >= entry_->tailStart) return entry_->tail->OffsetAt(utc);
    return entry_->zone->get_info(date::sys_time<Ticks>{utc.time_since_epoch()}).offset;
}

UtcDateTime IanaTimeZone::ToUtc(LocalDateTime local, AmbiguousTimeResolution resolution) const {
    const date::local_info info = entry_->zone->get_info(date::local_time<Ticks>{local.time_since_epoch()});
    // A skipped time's first period is the one before the gap.
    seconds offset = info.first.offset;
    if (info.result == date::local_info::ambiguous && resolution == AmbiguousTimeResolution::Later)
        offset = info.second.offset;
    UtcDateTime utc{local.time_since_epoch() - offset};
    // Past the last listed transition the database assumes one offset for
    // ever; the yearly rule knows better.
    if (entry_->tail && utc >= entry_->tailStart)
        utc = UtcDateTime{local.time_since_epoch() - entry_->tail->OffsetForLocal(local, resolution)};
    return utc;
}

LocalDateTime IanaTimeZone::ToLocal(UtcDateTime utc) const {
    return LocalDateTime{utc.time_since_epoch() + OffsetAt(utc)};
}

}  // namespace Ulzo::EphemerisEngine
