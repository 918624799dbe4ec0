#pragma once

#include <map>
#include <string>

namespace Ulzo::Presets {

// A multiset of item contents: content key -> number of items holding it.
using ContentCounts = std::map<std::string, int>;

// How many copies of one content survive a three-way merge, given its count
// in the base (last loaded or saved), here and on disk. Added on both sides:
// the larger count; removed on both sides: the smaller; otherwise both
// sides' changes add up.
int MergedCount(int base, int local, int stored);

}  // namespace Ulzo::Presets
