/*
 * Fixes the JSON form of stored presets and locations, down to member order, indentation and
 * escapes, since files written earlier have to stay readable. Writing is checked by saving through
 * a storage and comparing the file's text, or by writing a list to a string. Reading goes either
 * through ReadList, where a bad value throws, or through a storage, which turns the same failure
 * into an absent or empty list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PresetsTestSupport.h"
#include "presets/LocationsSerializationContext.h"

using namespace Ulzo::Presets;
using PresetsTest::DataFolders;
using namespace ServicesTest;
using Ulzo::EphemerisEngine::Location;
using Ulzo::Services::JsonText;
namespace fs = std::filesystem;

namespace {

std::shared_ptr<Location> NewYork() {
    return std::make_shared<Location>("New York, NY", "America/New_York", 40.71278, -74.00597, 33);
}

// Skips the storage and its file, so an error in the text reaches the test as an exception. The
// result is optional, hence the checks before it is dereferenced.
template <class T>
std::optional<ElementList<typename T::Data>> ReadList(const std::string& text) {
    return SharedPresetSerialization::Options().ListOf<T>().Read(JsonText::Parse(text));
}

}  // namespace

TEST(PresetJsonContractTest, EphemerisPresetsAreAnIndentedArrayInContractOrderWithEnumerationsAsNumbers) {
    DataFolders folders;
    auto storage = PresetsTest::FileStorage<EphemerisPreset>(folders);
    // Differs from the second preset in all three enumerations, so each is seen as 1 here and as 0
    // there.
    auto home = std::make_shared<EphemerisPreset>("Home", NewYork(), Ulzo::EphemerisEngine::ZodiacSystem::Sidereal,
                                                  Ulzo::EphemerisEngine::CoordinateOrigin::Topocentric,
                                                  Ulzo::EphemerisEngine::ReferencePlane::Equatorial);
    auto travel = PresetsTest::Ephemeris("Travel");
    travel->SetIsDefault(true);
    storage->Save(PresetsTest::DataOf<EphemerisPreset>({home, travel}));

    // Part of the contract: with another folder or file name, presets saved before would no longer
    // be found. The presets of bodies have a folder of their own name, checked in the next test.
    EXPECT_EQ(storage->FilePath(), folders.home / "VantelData" / "EphemerisPresets.json");
    // The members specific to the kind come first, Name and IsDefault last. A missing location is
    // written as null instead of being left out, whole numbers carry no decimals, and no line end
    // follows the closing bracket.
    EXPECT_EQ(ReadFile(storage->FilePath()), R"([
  {
    "Location": {
      "Name": "New York, NY",
      "TimeZoneId": "America/New_York",
      "Latitude": 40.71278,
      "Longitude": -74.00597,
      "Height": 33
    },
    "ZodiacSystem": 1,
    "CoordinateOrigin": 1,
    "ReferencePlane": 1,
    "Name": "Home",
    "IsDefault": false
  },
  {
    "Location": null,
    "ZodiacSystem": 0,
    "CoordinateOrigin": 0,
    "ReferencePlane": 0,
    "Name": "Travel",
    "IsDefault": true
  }
])");

    const auto back = storage->Load();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->Location()->Name, "New York, NY");
    EXPECT_EQ(back[0]->Location()->Longitude, -74.00597);
    EXPECT_EQ(back[0]->ReferencePlane(), Ulzo::EphemerisEngine::ReferencePlane::Equatorial);
    EXPECT_EQ(back[1]->Location(), nullptr);
    EXPECT_TRUE(back[1]->IsDefault());
}

TEST(PresetJsonContractTest, SelectableBodiesPresetsNeverWriteTheirCategoryId) {
    DataFolders folders;
    auto storage = PresetsTest::FileStorage<SelectableBodiesPreset>(folders);
    // The null entry is kept as null, so positions in the list survive a save.
    storage->Save(PresetsTest::DataOf<SelectableBodiesPreset>({PresetsTest::Bodies("Inner", 0, {0, 2}), nullptr}));
    EXPECT_EQ(storage->FilePath(), folders.home / "Ulzo" / "SelectableBodiesPresets.json");
    EXPECT_EQ(ReadFile(storage->FilePath()), R"([
  {
    "BodyNumbers": [
      0,
      2
    ],
    "Category": 0,
    "Name": "Inner",
    "IsDefault": false
  },
  null
])");
    // Saving an empty list still writes a valid array, so the earlier content is gone and the file
    // stays readable.
    storage->Save({});
    EXPECT_EQ(ReadFile(storage->FilePath()), "[]");
}

TEST(PresetJsonContractTest, AbsentMembersTakeTheirDefaultsAndUnknownOnesAreSkipped) {
    // Member names match by exact case, so "name" is skipped like "Extra" and the preset keeps an
    // empty name, while its ZodiacSystem is still read.
    const auto ephemeris = ReadList<EphemerisPreset>(
        R"([{"name":"lower case is unknown","ZodiacSystem":1,"Extra":{"x":[1,2]}}, null, {"Name":"Plain"}])");
    ASSERT_TRUE(ephemeris && ephemeris->size() == 3);
    EXPECT_EQ((*ephemeris)[0]->Name(), "");
    EXPECT_EQ((*ephemeris)[0]->ZodiacSystem(), Ulzo::EphemerisEngine::ZodiacSystem::Sidereal);
    EXPECT_FALSE((*ephemeris)[0]->IsDefault());
    EXPECT_EQ((*ephemeris)[1], nullptr);
    EXPECT_EQ((*ephemeris)[2]->Location(), nullptr);

    // A null list of bodies reads as an empty one. "CategoryId" is ignored although the preset has
    // an accessor of that name; in the second item 3 arrives through "Category".
    const auto bodies = ReadList<SelectableBodiesPreset>(R"([{"Name":"A","CategoryId":7,"BodyNumbers":null},
                                                             {"Name":"B","Category":3,"IsDefault":true}])");
    ASSERT_TRUE(bodies && bodies->size() == 2);
    EXPECT_EQ((*bodies)[0]->Category(), BodyListCategory::Single) << "CategoryId is not the category";
    EXPECT_TRUE((*bodies)[0]->BodyNumbers().empty());
    EXPECT_EQ((*bodies)[1]->CategoryId(), 3);
    EXPECT_TRUE((*bodies)[1]->IsDefault());

    // Without a category, aspects take the default of their own kind, ChartMundane.
    const auto aspects = ReadList<ChartAspectsPreset>(R"([{"Name":"Majors","Items":[0,90.5]}])");
    ASSERT_TRUE(aspects && aspects->size() == 1);
    EXPECT_EQ((*aspects)[0]->Category(), AspectListCategory::ChartMundane);
    EXPECT_EQ((*aspects)[0]->Items(), (std::vector<double>{0, 90.5}));

    // An enumeration takes a whole number without checking that an enumerator has it, so 42 comes
    // through.
    const auto outOfRange = ReadList<EphemerisPreset>(R"([{"ReferencePlane":42}])");
    EXPECT_EQ(static_cast<int>((*outOfRange)[0]->ReferencePlane()), 42) << "range checks belong to the users";
}

TEST(PresetJsonContractTest, ValuesOfTheWrongKindFailTheWholeFile) {
    DataFolders folders;
    auto storage = PresetsTest::FileStorage<EphemerisPreset>(folders);
    // The texts are written by hand, not through Save, so the folder has to be made here.
    fs::create_directories(storage->FilePath().parent_path());
    // An enumeration must be a whole number that fits: "1" in quotes, 1.5 and 4294967296, which is
    // 2 to the power of 32, all fail. A null flag fails although an absent one is fine. The later
    // texts break the structure: an array for a location, an object for the list, a trailing
    // comma, a comment, and a number for a preset.
    for (const char* text : {
             R"([{"Name":"A","ZodiacSystem":"Tropical"}])",
             R"([{"Name":"A","ZodiacSystem":"1"}])",
             R"([{"Name":"A","ZodiacSystem":1.5}])",
             R"([{"Name":"A","ZodiacSystem":4294967296}])",
             R"([{"Name":7}])",
             R"([{"Name":"A","IsDefault":null}])",
             R"([{"Name":"A","Location":{"Latitude":"40"}}])",
             R"([{"Name":"A","Location":[]}])",
             R"({"Name":"A"})",
             R"([{"Name":"A"},])",
             R"([{"Name":"A"} /* note */])",
             R"([1])",
         }) {
        WriteFile(storage->FilePath(), text);
        // ReadCurrent gives no value, which a caller can tell from an empty list; Load returns an
        // empty list for the same text. No item is rescued from a file with one bad value.
        EXPECT_EQ(storage->ReadCurrent(), std::nullopt) << text;
        EXPECT_TRUE(storage->Load().empty()) << text;
    }
    // Read directly, the same kinds of error throw, even for a single element inside a nested
    // list.
    EXPECT_ANY_THROW(ReadList<SelectableBodiesPreset>(R"([{"BodyNumbers":[1,"2"]}])"));
    EXPECT_ANY_THROW(ReadList<SelectableBodiesPreset>(R"([{"BodyNumbers":{"0":1}}])"));
}

TEST(PresetJsonContractTest, LocationsAreACompactArrayWithConservativelyEscapedText) {
    const auto& contract = LocationsSerializationContext::ListLocation();
    // Chosen for the characters that get escaped: one outside ASCII, and <, >, & and +. The slash
    // in the zone stays plain.
    const ElementList<Location> locations{std::make_shared<Location>("Zürich <Altstadt> & Co+", "Europe/Zurich", 47.37, 8.54, 1339.5),
                                          nullptr};
    const std::string text = contract.WriteText(locations);
    EXPECT_EQ(text,
              R"([{"Name":"Z\u00FCrich \u003CAltstadt\u003E \u0026 Co\u002B","TimeZoneId":"Europe/Zurich","Latitude":47.37,)"
              R"("Longitude":8.54,"Height":1339.5},null])");
    // The escapes concern the written form only; reading restores the original text.
    const auto back = contract.Read(JsonText::Parse(text));
    ASSERT_TRUE(back && back->size() == 2);
    EXPECT_EQ((*back)[0]->Name, "Zürich <Altstadt> & Co+");
    EXPECT_EQ((*back)[1], nullptr);

    // JSON has no number for NaN, so writing refuses it.
    EXPECT_THROW(contract.WriteText({std::make_shared<Location>("Nowhere", "UTC", NAN, 0, 0)}),
                 Ulzo::Core::ArgumentException);
}

TEST(PresetJsonContractTest, ContentTextsIgnoreOnlyTheDefaultFlag) {
    DataFolders folders;
    auto storage = PresetsTest::FileStorage<EphemerisPreset>(folders);
    // The storage compares data items, not presets, so the preset is converted as a list of one
    // and its only item taken.
    const auto contentOf = [&](const std::shared_ptr<EphemerisPreset>& preset) {
        return storage->ContentOf(PresetsTest::DataOf<EphemerisPreset>({preset})[0]);
    };
    const auto plain = PresetsTest::Ephemeris("Home");
    const auto asDefault = PresetsTest::Ephemeris("Home");
    asDefault->SetIsDefault(true);
    // Marking a preset as the default is thus no edit of its content: IsDefault is missing from
    // the text below, which otherwise has the members of the file in the same order.
    EXPECT_EQ(contentOf(plain), contentOf(asDefault));
    EXPECT_EQ(contentOf(plain),
              R"({"Location":null,"ZodiacSystem":0,"CoordinateOrigin":0,"ReferencePlane":0,"Name":"Home"})");
    // Names differing in case are different content.
    EXPECT_NE(contentOf(plain), contentOf(PresetsTest::Ephemeris("home")));
    EXPECT_NE(contentOf(plain),
              contentOf(PresetsTest::Ephemeris("Home", Ulzo::EphemerisEngine::ReferencePlane::Equatorial)));
}
