#include <gtest/gtest.h>

#include "core/OrdinalText.h"

using Ulzo::Core::CompareOrdinal;

TEST(CompareOrdinal, OrdersByCodeUnitNotAlphabet) {
    EXPECT_LT(CompareOrdinal("Zurich", "athens"), 0);  // 'Z' (0x5A) before 'a' (0x61)
    EXPECT_LT(CompareOrdinal("New", "New York"), 0);   // a prefix comes first
    EXPECT_EQ(CompareOrdinal("Paris", "Paris"), 0);
    EXPECT_GT(CompareOrdinal("b", "a"), 0);
    EXPECT_LT(CompareOrdinal("", "a"), 0);
}

TEST(CompareOrdinal, SupplementaryCharactersSortAsSurrogates) {
    // U+1F600 is a surrogate pair in UTF-16 (0xD83D…), below U+FF21 (0xFF21),
    // although its code point is higher.
    EXPECT_LT(CompareOrdinal("\xF0\x9F\x98\x80", "\xEF\xBC\xA1"), 0);
    EXPECT_GT(CompareOrdinal("\xEF\xBC\xA1", "\xF0\x9F\x98\x80"), 0);
    // Below the surrogate range, code point order holds.
    EXPECT_LT(CompareOrdinal("\xC3\xA9", "\xF0\x9F\x98\x80"), 0);
}
