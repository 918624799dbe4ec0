/*
 * Pure arithmetic on three counts, with no state.
 */
#include "presets/ContentCounts.h"

#include <algorithm>

namespace Ulzo::Presets {

int MergedCount(int base, int local, int stored) {
    if (local > base && stored > base) return std::max(local, stored);
    if (local < base && stored < base) return std::min(local, stored);
    // Base 2, local 3, stored 1 gives 2.
    return local + stored - base;
}

}  // namespace Ulzo::Presets
