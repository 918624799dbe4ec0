/*
 * Checks the text a JSON writer builds from calls made in document order: string escaping,
 * indented and compact layout, the refusal of non-finite numbers and the rewriting of a parsed
 * value. Apart from the refusals, the tests compare the writer's text with a full literal, so a
 * change of one byte in the output fails here.
 */
#include "services/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Exceptions.h"

using Ulzo::Services::JsonWriter;

namespace {

std::string Escaped(std::string_view text) {
    JsonWriter writer;
    writer.WriteString(text);
    return writer.Text();
}

}  // namespace

TEST(JsonWriterTest, EscapesEverythingOutsidePrintableAsciiAndTheHtmlSensitiveCharacters) {
    EXPECT_EQ(Escaped("New York, NY"), R"("New York, NY")");
    EXPECT_EQ(Escaped("Zürich"), R"("Z\u00FCrich")");
    EXPECT_EQ(Escaped("\"&'+<>`"), R"("\u0022\u0026\u0027\u002B\u003C\u003E\u0060")");
    EXPECT_EQ(Escaped("a\\b\b\f\n\r\t"), R"("a\\b\b\f\n\r\t")");
    EXPECT_EQ(Escaped(std::string("\x01\x1F\x7F", 3)), R"("\u0001\u001F\u007F")");
    EXPECT_EQ(Escaped("/"), R"("/")");
    // U+1F30D less 0x10000 is 0xF30D: its upper ten bits 0x3C give D83C, its lower ten bits 0x30D
    // give DF0D.
    EXPECT_EQ(Escaped("\xF0\x9F\x8C\x8D"), R"("\uD83C\uDF0D")") << "outside the basic plane: a surrogate pair";

    // In order: a lead byte without its continuation, an overlong form of '/', an encoded
    // surrogate and a byte UTF-8 never uses.
    for (const char* broken : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xFF"})
        EXPECT_THROW(Escaped(broken), Ulzo::Core::ArgumentException) << "not UTF-8";
}

TEST(JsonWriterTest, IndentsTwoSpacesPerLevelAndWritesCompactlyWithoutWhiteSpace) {
    const auto write = [](JsonWriter& writer) {
        writer.StartArray();
        writer.StartObject();
        writer.WritePropertyName("A");
        writer.WriteNull();
        writer.WritePropertyName("B");
        writer.StartArray();
        writer.WriteInteger(1);
        writer.WriteDouble(2.5);
        writer.EndArray();
        writer.WritePropertyName("C");
        // An empty array stays "[]" in the indented layout too, with no line break inside.
        writer.StartArray();
        writer.EndArray();
        writer.WritePropertyName("D");
        writer.WriteBoolean(true);
        writer.EndObject();
        writer.EndArray();
    };
    JsonWriter indented(true);
    write(indented);
    EXPECT_EQ(indented.Text(),
              "[\n  {\n    \"A\": null,\n    \"B\": [\n      1,\n      2.5\n    ],\n    \"C\": [],\n    \"D\": true\n  }\n]");
    JsonWriter compact;
    write(compact);
    EXPECT_EQ(compact.Text(), R"([{"A":null,"B":[1,2.5],"C":[],"D":true}])");
}

TEST(JsonWriterTest, RefusesNumbersThatJsonCannotHold) {
    JsonWriter writer;
    EXPECT_THROW(writer.WriteDouble(NAN), Ulzo::Core::ArgumentException);
    EXPECT_THROW(writer.WriteDouble(-INFINITY), Ulzo::Core::ArgumentException);
}

TEST(JsonWriterTest, RewritesAParsedValueInItsOwnMemberOrder) {
    JsonWriter writer;
    // ordered_json keeps z, a, m as parsed; plain json would sort them to a, m, z. 154.0 is
    // written without its fraction.
    writer.WriteValue(nlohmann::ordered_json::parse(R"({"z":1,"a":[154.0,-0.5,"x"],"m":{"k":null}})"));
    EXPECT_EQ(writer.Text(), R"({"z":1,"a":[154,-0.5,"x"],"m":{"k":null}})");
}
