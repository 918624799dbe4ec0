/*
 * Checks how build version strings are shortened for display, and how dotted version numbers are
 * parsed and compared.
 */
#include "services/ApplicationVersion.h"

#include <gtest/gtest.h>

#include "services/VersionNumber.h"

using Ulzo::Services::ApplicationVersion;
using Ulzo::Services::VersionNumber;

TEST(ApplicationVersionTest, TheBuildVersionsBecomeTheShortVersionText) {
    struct Case {
        const char* informational;
        const char* numeric;
        const char* expected;
    };
    // A fourth number and anything after three full numbers is cut off, but "3.1-rc1", with only
    // two, stays whole. The numeric version serves only when the informational one is empty.
    const Case cases[] = {
        {"1.4.2+5f3a9c1", "", "1.4.2"},
        {"1.4.2.7", "", "1.4.2"},
        {"2.0.0-beta.3", "", "2.0.0"},
        {"3.1-rc1", "", "3.1-rc1"},
        {"", "2.5.0.0", "2.5.0"},
        {"", "", ""},
    };
    for (const auto& item : cases)
        EXPECT_EQ(ApplicationVersion::FromBuildVersions(item.informational, item.numeric), item.expected)
            << item.informational << " / " << item.numeric;
    EXPECT_TRUE(VersionNumber::Parse(ApplicationVersion::Get())) << "the build's own version is comparable";
}

TEST(VersionNumberTest, VersionsCompareNumberByNumber) {
    const auto v = [](const char* text) { return VersionNumber::Parse(text).value(); };
    EXPECT_GT(v("1.10.0"), v("1.9.9"));
    EXPECT_GT(v("2.0"), v("1.99.99"));
    EXPECT_EQ(v("1.4"), v("1.4.0.0"));
    EXPECT_LT(v("1.4.2"), v("1.4.2.1"));
    // The whole text must be one to four numbers parted by single dots, without spaces or
    // suffixes; a ten-digit number is refused too.
    for (const char* invalid : {"", "1..2", ".1", "1.", "1.2.3.4.5", "v1.2", "1.2-rc1", " 1.2", "1.2\n", "1234567890"})
        EXPECT_FALSE(VersionNumber::Parse(invalid)) << invalid;
}
