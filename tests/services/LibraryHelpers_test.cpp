/*
 * Tests three small library helpers: the doubling of quotes for CSV, the choice of date formats
 * from a short date pattern, and the item list built from an enum. The enum test brings its own
 * Unit type; the EnumValues specialization supplies its values and the Description function beside
 * it their texts.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "library/CsvFormatter.h"
#include "library/EnumItems.h"
#include "library/Localization.h"

using namespace Ulzo::Library;

namespace Sample {
// Declared out of numeric order, so the expected order Seconds, Minutes, Hours, Days, 4 can come
// only from sorting by value.
enum class Unit : int { Hours = 2, Seconds = 0, Days = 3, Minutes = 1, Undescribed = 4 };
inline std::string_view Description(Unit unit) {
    switch (unit) {
        case Unit::Seconds: return "Seconds";
        case Unit::Minutes: return "Minutes";
        case Unit::Hours: return "Hours";
        case Unit::Days: return "Days";
        // Undescribed ends up here, and its item is expected to be named by its number, "4".
        default: return "";
    }
}
}  // namespace Sample

// C++ cannot list an enum's values by itself, so an enumerator left out of this array would get no
// item.
template <>
struct Ulzo::Library::EnumValues<Sample::Unit> {
    static constexpr std::array Values{Sample::Unit::Hours, Sample::Unit::Seconds, Sample::Unit::Days,
                                       Sample::Unit::Minutes, Sample::Unit::Undescribed};
};

TEST(CsvFormatterTest, DoublesQuotesAndAddsNothingElse) {
    EXPECT_EQ(CsvFormatter::EscapeField(""), "");
    EXPECT_EQ(CsvFormatter::EscapeField("plain, text"), "plain, text");
    // The result has no enclosing quotes, even with a comma or a quote in the text, so it is not
    // yet a complete quoted field.
    EXPECT_EQ(CsvFormatter::EscapeField(R"(say "hi")"), R"(say ""hi"")");
}

TEST(LocalizationTest, TheFirstLetterOfTheShortDatePatternChoosesTheColumn) {
    struct Case {
        const char* pattern;
        const char* shortDate;
        const char* longDateTime;
        const char* mask;
    };
    // A leading d puts the day first, y in either case the year, M the month. The mask follows:
    // 0000/00/00 when the year leads, otherwise 00/00/0000.
    const Case cases[] = {
        {"d.M.yyyy", "dd/MM/yyyy", "dd MMM yyyy HH:mm:ss", "00/00/0000"},
        {"yyyy-MM-dd", "yyyy/MM/dd", "yyyy MMM dd HH:mm:ss", "0000/00/00"},
        {"YYYY-MM-dd", "yyyy/MM/dd", "yyyy MMM dd HH:mm:ss", "0000/00/00"},
        {"M/d/yyyy", "MM/dd/yyyy", "MMM dd, yyyy HH:mm:ss", "00/00/0000"},
        {"", "MM/dd/yyyy", "MMM dd, yyyy HH:mm:ss", "00/00/0000"},
    };
    for (const auto& item : cases) {
        const auto formats = Localization::ForShortDatePattern(item.pattern);
        EXPECT_EQ(formats.ShortDateFormat, item.shortDate) << item.pattern;
        EXPECT_EQ(formats.LongDateTimeFormat, item.longDateTime) << item.pattern;
        EXPECT_EQ(formats.DateMask, item.mask) << item.pattern;
    }
    EXPECT_EQ(Localization::ShortDateTimeFormat(), Localization::ShortDateFormat() + " HH:mm:ss");
}

TEST(EnumItemsTest, ItemsFollowTheValuesAndShowTheirDescriptions) {
    const auto items = Ulzo::Library::EnumItems::GetItems<Sample::Unit>();
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Seconds", "Minutes", "Hours", "Days", "4"}));
    EXPECT_EQ(items[2].Value(), Sample::Unit::Hours);
    // No enumerator has the value 42. The cast is still valid because the enum's underlying type
    // is fixed as int.
    EXPECT_EQ(Ulzo::Library::GetDescription(static_cast<Sample::Unit>(42)), "42");
}

