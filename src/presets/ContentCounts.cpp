#include "presets/ContentCounts.h"

#include <algorithm>

namespace Vantel::AppServices::SwissEph::ReferenceData {

int MergedCount(int base, int local, int stored) {
    if (local > base && stored > base) return std::max(local, stored);
    if (local < base && stored < base) return std::min(local, stored);
    return local + stored - base;
}

}  // namespace Vantel::AppServices::SwissEph::ReferenceData
