#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "library/PerformantCollection.h"
#include "library/CsvFormatter.h"
#include "library/EnumItems.h"
#include "library/Localization.h"

using namespace Vantel::Library;
using namespace Vantel::Library::Collections;

namespace Sample {
enum class Unit : int { Hours = 2, Seconds = 0, Days = 3, Minutes = 1, Undescribed = 4 };
inline std::string_view Description(Unit unit) {
    switch (unit) {
        case Unit::Seconds: return "Seconds";
        case Unit::Minutes: return "Minutes";
        case Unit::Hours: return "Hours";
        case Unit::Days: return "Days";
        default: return "";
    }
}
}  // namespace Sample

template <>
struct Vantel::Library::Enums::EnumValues<Sample::Unit> {
    static constexpr std::array Values{Sample::Unit::Hours, Sample::Unit::Seconds, Sample::Unit::Days,
                                       Sample::Unit::Minutes, Sample::Unit::Undescribed};
};

TEST(CsvFormatterTest, DoublesQuotesAndAddsNothingElse) {
    EXPECT_EQ(CsvFormatter::EscapeField(""), "");
    EXPECT_EQ(CsvFormatter::EscapeField("plain, text"), "plain, text");
    EXPECT_EQ(CsvFormatter::EscapeField(R"(say "hi")"), R"(say ""hi"")");
}

TEST(LocalizationTest, TheFirstLetterOfTheShortDatePatternChoosesTheColumn) {
    struct Case {
        const char* pattern;
        const char* shortDate;
        const char* longDateTime;
        const char* mask;
    };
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
    const auto items = Enums::EnumItems::GetItems<Sample::Unit>();
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Seconds", "Minutes", "Hours", "Days", "4"}));
    EXPECT_EQ(items[2].Value(), Sample::Unit::Hours);
    EXPECT_EQ(Enums::GetDescription(static_cast<Sample::Unit>(42)), "42");
}

TEST(PerformantCollectionTest, AddRangeAnnouncesOneAddOfEveryItemHoweverManyThereAre) {
    for (const std::size_t count : {std::size_t{10000}, std::size_t{0}}) {
        PerformantCollection<int> collection;
        collection.Add(1);
        std::vector<std::string> notifications;
        std::vector<CollectionChange> changes;
        collection.SubscribePropertyChanged([&](std::string_view name) { notifications.emplace_back(name); });
        collection.SubscribeCollectionChanged([&](const CollectionChange& change) {
            notifications.push_back(change.Action == CollectionChangeAction::Reset ? "Reset" : "Add");
            changes.push_back(change);
        });
        const std::vector<int> items(count, 7);
        collection.AddRange(items);
        EXPECT_EQ(collection.Count(), count + 1);
        // An empty range still announces, as a reset: listeners always heard one.
        const char* announced = count == 0 ? "Reset" : "Add";
        EXPECT_EQ(notifications, (std::vector<std::string>{"Count", "Item[]", announced})) << count;
        if (count > 0) {
            EXPECT_EQ(changes.at(0).NewStartingIndex, 1u);
            EXPECT_EQ(changes.at(0).NewItemCount, count);
        }
    }
}

// A grid model tells its views of a change before the rows move under them,
// so each change is announced while the list still holds what it held.
TEST(PerformantCollectionTest, EachChangeIsAnnouncedBeforeItIsMadeAsItIsReportedAfter) {
    struct Case {
        const char* name;
        std::function<void(PerformantCollection<int>&)> change;
        CollectionChangeAction action;
    };
    const std::vector<Case> cases{
        {"add range", [](auto& list) { list.AddRange(std::vector<int>{7, 8}); }, CollectionChangeAction::Add},
        {"insert", [](auto& list) { list.Insert(1, 7); }, CollectionChangeAction::Add},
        {"remove", [](auto& list) { list.RemoveAt(2); }, CollectionChangeAction::Remove},
        {"replace", [](auto& list) { list.SetAt(0, 7); }, CollectionChangeAction::Replace},
        {"move", [](auto& list) { list.Move(0, 2); }, CollectionChangeAction::Move},
        {"clear", [](auto& list) { list.Clear(); }, CollectionChangeAction::Reset},
    };
    for (const Case& c : cases) {
        PerformantCollection<int> list;
        list.AddRange(std::vector<int>{1, 2, 3});
        std::vector<int> heldBefore;
        std::vector<CollectionChange> announced, reported;
        list.SubscribeCollectionChanging([&](const CollectionChange& change) {
            heldBefore.assign(list.begin(), list.end());
            announced.push_back(change);
            EXPECT_THROW(list.Add(9), Vantel::InvalidOperationException) << c.name;
        });
        list.SubscribeCollectionChanged([&](const CollectionChange& change) { reported.push_back(change); });
        c.change(list);
        EXPECT_EQ(heldBefore, (std::vector<int>{1, 2, 3})) << c.name;
        ASSERT_EQ(announced.size(), 1u) << c.name;
        ASSERT_EQ(reported.size(), 1u) << c.name;
        EXPECT_EQ(announced[0].Action, c.action) << c.name;
        EXPECT_EQ(reported[0].Action, c.action) << c.name;
        EXPECT_EQ(announced[0].NewStartingIndex, reported[0].NewStartingIndex) << c.name;
        EXPECT_EQ(announced[0].OldStartingIndex, reported[0].OldStartingIndex) << c.name;
        EXPECT_EQ(announced[0].NewItemCount, reported[0].NewItemCount) << c.name;
    }
}

TEST(PerformantCollectionTest, AChangeFromInsideAHandlerFailsWhileOthersListen) {
    PerformantCollection<int> collection;
    collection.SubscribeCollectionChanged([&](const CollectionChange&) {
        if (collection.Count() == 1) collection.Add(2);
    });
    collection.Add(1);
    EXPECT_EQ(collection.Count(), 2u) << "a single handler may react by changing the list";

    collection.SubscribeCollectionChanged([](const CollectionChange&) {});
    collection.Clear();
    EXPECT_THROW(collection.AddRange(std::vector<int>{1}), Vantel::InvalidOperationException);
}
