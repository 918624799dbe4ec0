/*
 * Pins the JSON form of a column layout: which texts are read, which are refused, and the exact
 * text that is written. Reading is tolerant of absent members but strict about wrong types.
 */
#include "study_layouts/DataGridLayoutSerializerContext.h"

#include <gtest/gtest.h>

#include "services/JsonTypeInfo.h"

using Ulzo::Services::JsonText;
using Ulzo::StudyLayouts::DataGridLayoutSerializerContext;

namespace {
auto ReadText(const std::string& text) { return DataGridLayoutSerializerContext::Read(JsonText::Parse(text)); }
}  // namespace

// An absent identifier stays empty, an absent index is 0 and an absent visibility is false, so an
// entry that omits IsVisible reads as hidden. A list that is absent or null reads as empty.
TEST(DataGridLayoutJson, ReadsMissingMembersAsDefaultsAndSkipsUnknownKeys) {
    const auto layout = ReadText(
        R"({"Extra":1,"ColumnLayouts":[{"DisplayIndex":3},{"Identifier":"DateTime","IsVisible":true,"X":[1]}]})");
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->ColumnLayouts().Count(), 2u);
    EXPECT_FALSE(layout->ColumnLayouts()[0]->Identifier());
    EXPECT_EQ(layout->ColumnLayouts()[0]->DisplayIndex(), 3);
    EXPECT_FALSE(layout->ColumnLayouts()[0]->IsVisible());
    EXPECT_EQ(layout->ColumnLayouts()[1]->DisplayIndex(), 0);
    EXPECT_TRUE(layout->ColumnLayouts()[1]->IsVisible());

    EXPECT_EQ(ReadText("{}")->ColumnLayouts().Count(), 0u);
    EXPECT_EQ(ReadText(R"({"ColumnLayouts":null})")->ColumnLayouts().Count(), 0u);
}

// 4294967296 is 2^32, too large for 32 bits, and must fail rather than wrap to 0. Numbers in
// quotes, fractions and 1 for true are not converted either.
TEST(DataGridLayoutJson, RefusesValuesOutsideTheContract) {
    for (const char* text : {R"({"ColumnLayouts":[{"DisplayIndex":"1"}]})",
                             R"({"ColumnLayouts":[{"DisplayIndex":1.5}]})",
                             R"({"ColumnLayouts":[{"DisplayIndex":4294967296}]})",
                             R"({"ColumnLayouts":[{"IsVisible":1}]})",
                             R"({"ColumnLayouts":[{"Identifier":2}]})",
                             R"({"ColumnLayouts":[null]})",
                             R"({"ColumnLayouts":{}})",
                             R"({"columnlayouts":[], "ColumnLayouts":[1]})"}) {
        EXPECT_ANY_THROW(ReadText(text)) << text;
    }
    for (const char* text : {R"({"ColumnLayouts":[],})", "{/*c*/}"}) EXPECT_ANY_THROW(ReadText(text)) << text;
}

// The input lists the members backwards and leaves the second entry empty; the output still has
// the fixed order and spells out the defaults, null included.
TEST(DataGridLayoutJson, WritesIndentedEntriesInContractOrderWithNullIdentifiers) {
    const auto layout = ReadText(R"({"ColumnLayouts":[{"IsVisible":true,"DisplayIndex":2,"Identifier":"DateTime"},{}]})");
    const std::string expected =
        "{\n  \"ColumnLayouts\": [\n    {\n      \"Identifier\": \"DateTime\",\n      \"DisplayIndex\": 2,\n"
        "      \"IsVisible\": true\n    },\n    {\n      \"Identifier\": null,\n      \"DisplayIndex\": 0,\n"
        "      \"IsVisible\": false\n    }\n  ]\n}";
    EXPECT_EQ(DataGridLayoutSerializerContext::WriteText(*layout), expected);
}
