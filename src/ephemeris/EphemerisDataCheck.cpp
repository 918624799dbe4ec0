/*
 * Builds the names of the core data files from a prefix and a 600-year block, then looks for each
 * one in a given folder. The list is made on first use and kept for the life of the process, so
 * missing names come out in the same order each time. A check tests only that the files exist, not
 * what they hold, and the two text methods work from its stored result without going back to the
 * disk.
 */
#include "ephemeris/EphemerisDataCheck.h"

#include <cstdio>
#include <filesystem>

#include "ephemeris/DateBounds.h"

namespace Ulzo::EphemerisEngine {
namespace {

// Year 1999 gives 1800 and year -1 gives -600; -600 itself leaves no remainder, so it stays the
// start of its own block.
int BlockStart(int year) {
    // floor, not truncation, so years before 0 fall in the block below
    int block = year / 600;
    if (year % 600 != 0 && year < 0) --block;
    return block * 600;
}

std::vector<std::string> BuildCoreFileList() {
    std::vector<std::string> names;
    for (const char* prefix : {"sepl", "semo", "seas"}) {
        for (int b = BlockStart(DateBounds::MinYear); b <= BlockStart(DateBounds::MaxYear); b += 600) {
            char name[32];
            const int century = b / 100;
            // Blocks before year 0 are marked by an m and a positive century: -600 becomes
            // seplm06.se1, while 1800 becomes sepl_18.se1.
            if (century < 0) {
                std::snprintf(name, sizeof name, "%sm%02d.se1", prefix, -century);
            } else {
                std::snprintf(name, sizeof name, "%s_%02d.se1", prefix, century);
            }
            names.emplace_back(name);
        }
    }
    return names;
}

std::string Join(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) text += separator;
        text += items[i];
    }
    return text;
}

}  // namespace

const std::vector<std::string>& EphemerisDataCheck::CoreFiles() {
    static const std::vector<std::string> names = BuildCoreFileList();
    return names;
}

EphemerisDataCheck EphemerisDataCheck::Of(const std::string& directory) {
    EphemerisDataCheck check;
    check.Directory = directory;
    for (const auto& name : CoreFiles()) {
        std::error_code error;
        // With an error code the test returns false instead of throwing, so a folder that cannot
        // be read counts as lacking the file.
        if (!std::filesystem::exists(std::filesystem::path(directory) / name, error)) {
            check.MissingCoreFiles.push_back(name);
        }
    }
    check.IsComplete = check.MissingCoreFiles.empty();
    return check;
}

std::string EphemerisDataCheck::Describe(const std::string& suffix) const {
    if (MissingCoreFiles.empty()) return "";
    return "These Swiss Ephemeris data files are missing from '" + Directory + "': " + Join(MissingCoreFiles, ", ") +
           ". Positions for the years they cover are calculated "
           "from the built-in Moshier ephemeris instead, which is less precise. " +
           suffix;
}

std::string EphemerisDataCheck::ToString() const {
    return "EphemerisDataCheck { Directory = " + Directory + ", MissingCoreFiles = " + Join(MissingCoreFiles, ", ") +
           ", IsComplete = " + (IsComplete ? "True" : "False") + " }";
}

}  // namespace Ulzo::EphemerisEngine
