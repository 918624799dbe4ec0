#pragma once

#include <string>
#include <vector>

namespace Ulzo::EphemerisEngine {

// Which of the 18 core data files (planets, Moon and main asteroids in
// 600-year blocks over the supported years) a folder lacks. Without them the
// library quietly computes from its less precise built-in ephemeris.
struct EphemerisDataCheck {
    std::string Directory;
    std::vector<std::string> MissingCoreFiles;  // in core-file list order
    bool IsComplete = false;

    static const std::vector<std::string>& CoreFiles();
    static EphemerisDataCheck Of(const std::string& directory);

    // The user-facing sentence naming the missing files, or "" when none are.
    std::string Describe(const std::string& suffix) const;
    // "EphemerisDataCheck { Directory = …, MissingCoreFiles = …, IsComplete = True }"
    std::string ToString() const;

    friend bool operator==(const EphemerisDataCheck&, const EphemerisDataCheck&) = default;
};

}  // namespace Ulzo::EphemerisEngine
