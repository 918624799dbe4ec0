/*
 * Reads the application's resources by key and checks their values, their kinds and the errors for
 * a bad request. Find returns a variant of the possible kinds, while Number, Thickness and
 * Converter each ask for one kind. The application menu's single entry is checked as well.
 */
#include "resources/ApplicationResourceValues.h"

#include <gtest/gtest.h>

#include <QVariant>
#include <set>

#include "controls/OneWayConverters.h"
#include "resources/ResourceErrors.h"

using namespace Ulzo::Resources;

TEST(ApplicationResourceValues, EntriesHaveTheirTypesAndValues) {
    // std::get throws if the entry holds another kind, so this checks the type along with the
    // value.
    EXPECT_EQ(std::get<double>(ApplicationResourceValues::Find("DateTimeColumnMinWidth")), 160);
    EXPECT_EQ(ApplicationResourceValues::Number("DateTimeColumnMaxWidth"), 175);
    EXPECT_EQ(ApplicationResourceValues::Number("EventFilterControlHeight"), 74);
    EXPECT_EQ(ApplicationResourceValues::Number("PhaseColumnMaxWidth"), 95);
    EXPECT_EQ(ApplicationResourceValues::Thickness("MenuIconPresenterMargin"), QMarginsF(0, 0, 10, 0));
    // Each key once: the converter, the margin, the height and 20 column widths.
    const auto keys = ApplicationResourceValues::Keys();
    EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), 23u);
    for (const std::string_view key : keys) EXPECT_NO_THROW(ApplicationResourceValues::Find(key)) << key;
}

TEST(ApplicationResourceValues, TheConverterIsOneSharedLessThanConverter) {
    const ValueConverter first = ApplicationResourceValues::Converter("LessThanConverter");
    // The same pointer on both requests: the converter is shared, not made anew.
    EXPECT_EQ(first.get(), ApplicationResourceValues::Converter("LessThanConverter").get());
    ASSERT_NE(dynamic_cast<const Ulzo::Controls::LessThanConverter*>(first.get()), nullptr);
    // The comma groups thousands: 999 is less than 1000, whereas a parameter read as 1 would give
    // false.
    EXPECT_TRUE(first->Convert(QVariant(999.0), QMetaType::fromType<bool>(), QStringLiteral("1,000"), {}).toBool());
}

TEST(ApplicationResourceValues, WrongKeysAndKindsAreReportedByName) {
    EXPECT_THROW(ApplicationResourceValues::Find("EventTypeColumnMaxWidth"), KeyNotFoundException);
    // Caught by hand because the message is compared too; a missing key and a wrong kind raise
    // different exceptions.
    try {
        ApplicationResourceValues::Number("MenuIconPresenterMargin");
        FAIL() << "no error";
    } catch (const InvalidCastException& error) {
        EXPECT_STREQ(error.what(), "Resource with key 'MenuIconPresenterMargin' is not a Double.");
    }
}

TEST(ApplicationResourceValues, TheApplicationMenuHoldsTheAboutItem) {
    ASSERT_EQ(ApplicationMenu().size(), 1u);
    EXPECT_EQ(ApplicationMenu()[0].Header, QStringLiteral("About Ulzo"));
}
