/*
 * Checks the service that keeps a list of locations in a JSON file and merges each save with
 * changes made to that file in the meantime. Loading fixes the base of the merge; saving compares
 * that base, the caller's list and the file as it now stands, then writes the result and shows it
 * in Items. Both can be split, so that a worker thread handles the file and a second step on the
 * list's own thread fills Items. The tests overwrite the file behind the service's back to stand
 * for another program.
 */
#include "presets/LocationsDataService.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <functional>
#include <thread>

#include "PresetsTestSupport.h"
#include "objectmodel/ModelChanges.h"
#include "presets/LocationsSerializationContext.h"

using namespace Ulzo::Presets;
using namespace ServicesTest;
using Ulzo::EphemerisEngine::Location;
using Names = std::vector<std::string>;
using LocationList = std::vector<std::shared_ptr<Location>>;

namespace {

// The defaults make two calls with the same name yield separate objects with equal content, which
// is what the merge tests need.
std::shared_ptr<Location> Place(const std::string& name, double latitude = 48.85, double longitude = 2.35,
                                const std::string& zone = "Europe/Paris") {
    return std::make_shared<Location>(name, zone, latitude, longitude, 100);
}

Names NamesOf(const LocationList& locations) {
    Names names;
    for (const auto& location : locations) names.push_back(location->Name);
    return names;
}

class LocationsDataServiceTest : public testing::Test {
protected:
    // Writes past the service under test, which therefore learns of the change only when it next
    // reads the file.
    void WriteElsewhere(const LocationList& locations) {
        std::filesystem::create_directories(file.parent_path());
        WriteFile(file, Ulzo::Presets::LocationsSerializationContext::ListLocation().WriteText(locations));
    }
    // Uses a new service each time, because one that has already loaded does not read the file
    // again.
    Names OnDisk() {
        LocationsDataService reader(folders.service);
        reader.Load();
        return NamesOf(LocationList(reader.Items().begin(), reader.Items().end()));
    }
    LocationList Items() { return LocationList(service.Items().begin(), service.Items().end()); }

    // Must stay the first member, since the path and the service below are built from it.
    PresetsTest::DataFolders folders;
    std::filesystem::path file = folders.home / "VantelData" / "Locations.json";
    LocationsDataService service{folders.service};
};

}  // namespace

// The counts say how many entries of equal content each side holds. Changes in opposite directions
// add up: 2/3/1 is one more and one fewer, so 2 remain. Changes in the same direction are not
// added; the larger one counts, so 0/2/3 gives 3 and 3/1/2 gives 1.
TEST(MergedCountTest, CountsOfOneContentMergeThreeWays) {
    const struct {
        int Base, Local, Stored, Merged;
    } cases[] = {
        {1, 1, 1, 1}, {1, 0, 1, 0}, {1, 1, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 1},
        {0, 1, 1, 1}, {1, 0, 0, 0}, {2, 3, 1, 2}, {0, 2, 3, 3}, {3, 1, 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MergedCount(c.Base, c.Local, c.Stored), c.Merged) << c.Base << "/" << c.Local << "/" << c.Stored;
}

TEST_F(LocationsDataServiceTest, AnUnchangedFileGetsExactlyTheCallersListInTheCallersOrder) {
    WriteElsewhere({Place("Paris"), Place("Berlin", 52.52, 13.4, "Europe/Berlin")});
    service.Load();
    // Berlin, Amsterdam, Paris is neither the order of the file nor that of the names, so any
    // sorting would show.
    const LocationList edited{Items()[1], Place("Amsterdam", 52.37, 4.9, "Europe/Amsterdam"), Items()[0]};
    const LocationList written = service.Save(edited);
    // Shared pointers compare by address, so this asks for the caller's own objects and not for
    // equal copies.
    EXPECT_EQ(written, edited);
    EXPECT_EQ(Items(), edited) << "the same objects, unsorted";
    EXPECT_EQ(ReadFile(file),
              R"([{"Name":"Berlin","TimeZoneId":"Europe/Berlin","Latitude":52.52,"Longitude":13.4,"Height":100},)"
              R"({"Name":"Amsterdam","TimeZoneId":"Europe/Amsterdam","Latitude":52.37,"Longitude":4.9,"Height":100},)"
              R"({"Name":"Paris","TimeZoneId":"Europe/Paris","Latitude":48.85,"Longitude":2.35,"Height":100}])");
}

TEST_F(LocationsDataServiceTest, AWriteOffTheUiThreadLeavesItemsAloneUntilItIsPublished) {
    WriteElsewhere({Place("Paris")});
    service.Load();
    int changes = 0;
    QObject listening;
    Ulzo::ObjectModel::ConnectEveryChange(&service.Items(), &listening, [&] { ++changes; });
    const LocationList edited{Items()[0], Place("Lyon")};
    LocationList written;
    // Joining at once means the worker has finished before its result and the change count are
    // read.
    std::thread([&] { written = service.Write(edited); }).join();
    EXPECT_EQ(OnDisk(), (Names{"Paris", "Lyon"}));
    EXPECT_EQ(changes, 0) << "views observe Items on the UI thread only";
    EXPECT_EQ(NamesOf(Items()), Names{"Paris"});
    // Attached only now, so that it watches the publishing step.
    QAbstractItemModelTester tester(&service.Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&service.Items(), &QAbstractItemModel::modelReset);
    service.PublishWritten(written);
    EXPECT_EQ(Items(), edited);
    EXPECT_EQ(resets.count(), 1) << "the list written arrives as one reset";
    EXPECT_EQ(service.Items().index(1).data().toString(), QStringLiteral("Lyon"));
}

TEST_F(LocationsDataServiceTest, ChangesOnDiskSurviveBesideTheCallersAndTheResultIsSortedByName) {
    WriteElsewhere({Place("Paris"), Place("Lyon"), Place("Nice")});
    service.Load();
    // Elsewhere: Nice deleted, "berlin" added, Lyon edited. Here: Paris deleted, Lyon edited, Zurich added.
    WriteElsewhere({Place("Paris"), Place("Lyon", 45.76), Place("berlin")});
    LocationList local = Items();
    local.erase(local.begin());
    // This object is also the one in Items. The merge can see the edit only if its base holds the
    // content as it was loaded; a base sharing the object would count the edited Lyon as 1/1/0 and
    // drop it.
    local[0]->Height = 200;
    local.push_back(Place("Zurich"));
    service.Save(local);
    // As base/local/stored, Paris counts 1/0/1 and Nice 1/1/0, so both go. The two edited Lyons
    // are new contents, one on each side, and both stay. Capitals sort before small letters, which
    // puts "berlin" last.
    EXPECT_EQ(NamesOf(Items()), (Names{"Lyon", "Lyon", "Zurich", "berlin"})) << "ordinal order; both edits of Lyon survive";
    EXPECT_EQ(OnDisk(), NamesOf(Items()));
}

TEST_F(LocationsDataServiceTest, TheSameAdditionOnBothSidesIsKeptOnceAndLocalCopiesAreKept) {
    WriteElsewhere({Place("Paris")});
    service.Load();
    WriteElsewhere({Place("Paris"), Place("Rome", 41.9, 12.5, "Europe/Rome")});
    service.Save({Items()[0], Place("Paris"), Place("Rome", 41.9, 12.5, "Europe/Rome")});
    // Paris counts 1/2/1, so the added copy stays and makes 2. Rome counts 0/1/1, the same
    // addition on both sides, and is kept once.
    EXPECT_EQ(NamesOf(Items()), (Names{"Paris", "Paris", "Rome"}));
}

TEST_F(LocationsDataServiceTest, ASaveBeforeAnyLoadTakesEverythingOnDiskAsAdded) {
    WriteElsewhere({Place("Paris"), nullptr});
    // Without a load the base is empty, so Paris counts 0/0/1 and is kept: nothing on disk can
    // pass for deleted here. The null entry is dropped.
    service.Save({Place("Lyon")});
    EXPECT_EQ(OnDisk(), (Names{"Lyon", "Paris"}));
}

TEST_F(LocationsDataServiceTest, AMissingBlankOrUnknownTimeZoneIsFoundFromTheCoordinates) {
    // The four entries share the coordinates of New York and differ only in their zone: empty,
    // blank, misspelt, and valid but for another place.
    WriteElsewhere({Place("New York", 40.71278, -74.00597, ""), Place("Blank", 40.71278, -74.00597, "  "),
                    Place("Typo", 40.71278, -74.00597, "America/New_Yrok"), Place("Kept", 40.71278, -74.00597, "Europe/London")});
    service.Load();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Items()[i]->TimeZoneId, "America/New_York") << Items()[i]->Name;
    EXPECT_EQ(Items()[3]->TimeZoneId, "Europe/London") << "a zone of the database is never second-guessed";

    const auto fromCaller = std::make_shared<Location>("Caller", "", 40.71278, -74.00597, 0);
    service.Save({fromCaller});
    // The zone is filled in on the caller's own object, not just in the text written to the file.
    EXPECT_EQ(fromCaller->TimeZoneId, "America/New_York");
    EXPECT_NE(ReadFile(file).find(R"("TimeZoneId":"America/New_York")"), std::string::npos);
}

TEST_F(LocationsDataServiceTest, TheFileIsLoadedOnceSkippingNulls) {
    WriteElsewhere({Place("Paris"), nullptr, Place("Lyon")});
    service.Load();
    EXPECT_EQ(NamesOf(Items()), (Names{"Paris", "Lyon"}));
    WriteElsewhere({Place("Other")});
    service.Load();
    EXPECT_EQ(NamesOf(Items()), (Names{"Paris", "Lyon"}));

    // A second service is needed here, as the first has used up its one load.
    LocationsDataService unreadable(folders.service);
    WriteFile(file, "[{");
    unreadable.Load();
    WriteElsewhere({Place("Paris")});
    unreadable.Load();
    EXPECT_TRUE(unreadable.Items().Empty()) << "a failed load counts as the load";
}

TEST_F(LocationsDataServiceTest, AnUnreadableFileIsBackedUpAndReplacedByTheCallersList) {
    std::filesystem::create_directories(file.parent_path());
    // Well-formed JSON, but with a number where a name belongs, so the file parses and still
    // cannot be read as locations.
    WriteFile(file, "[{\"Name\": 5}]");
    service.Load();
    service.Save({Place("Paris")});
    // The backup holds the old text unchanged, so what could not be read is still there after the
    // save.
    EXPECT_EQ(ReadFile(file.string() + ".bak"), "[{\"Name\": 5}]");
    EXPECT_EQ(OnDisk(), Names{"Paris"});
}

// At start-up the file is read on a worker; the list the window binds to is
// filled only by the step handed back, on its own thread.
TEST_F(LocationsDataServiceTest, AReadOnAWorkerLeavesTheListToTheStepItHandsBack) {
    WriteElsewhere({Place("Paris"), Place("Lyon")});
    int changes = 0;
    QObject listening;
    Ulzo::ObjectModel::ConnectEveryChange(&service.Items(), &listening, [&] { ++changes; });
    std::function<void()> fill;
    // The worker only reads; what it returns is a function that has not yet touched the list.
    std::thread([&] { fill = service.ReadForLoad(); }).join();
    EXPECT_TRUE(service.Items().Empty());
    EXPECT_EQ(changes, 0);
    fill();
    EXPECT_EQ(NamesOf(Items()), (Names{"Paris", "Lyon"}));
    service.Save({Place("Paris")});
    // With the read as base, Lyon counts 1/0/1 and is removed. With an empty base it would count
    // 0/0/1 and come back.
    EXPECT_EQ(OnDisk(), Names{"Paris"}) << "the read is the base of the next merge";
}
