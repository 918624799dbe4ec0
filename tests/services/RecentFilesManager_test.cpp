#include "Vantel/AppServices/Core/RecentFilesManager.h"

#include <gtest/gtest.h>

#include <future>

#include "ServicesTestSupport.h"

using namespace Vantel::AppServices::Core;
using ServicesTest::ReadFile;
using ServicesTest::TempFolder;
using ServicesTest::WriteFile;
namespace fs = std::filesystem;

namespace {

using Paths = std::vector<std::string>;

class RecentFilesManagerTest : public testing::Test {
protected:
    Paths Listed(RecentFilesManager& manager) {
        Paths paths;
        for (const auto& item : manager.RecentFilePaths()) paths.push_back(item.FilePath());
        return paths;
    }
    Paths Stored() {
        RecentFilesManager reader(dataService);
        reader.LoadAsync();
        return Listed(reader);
    }

    TempFolder dataHome;
    Vantel::Infrastructure::AppDataService dataService{dataHome.Path(), "Ulzo", std::string("VantelData")};
    fs::path file = dataHome / "Ulzo" / "RecentFiles.json";
};

}  // namespace

TEST_F(RecentFilesManagerTest, TheFileIsAnIndentedArrayOfFilePathObjectsNewestFirst) {
    RecentFilesManager manager(dataService);
    manager.AddOrUpdateAsync("/work/a.ulzo");
    manager.AddOrUpdateAsync("/work/b.ulzo");
    EXPECT_EQ(ReadFile(file), "[\n  {\n    \"FilePath\": \"/work/b.ulzo\"\n  },\n  {\n    \"FilePath\": \"/work/a.ulzo\"\n  }\n]");
}

TEST_F(RecentFilesManagerTest, AddingMovesAnEntryToTheTopAndKeepsAtMostSeven) {
    RecentFilesManager manager(dataService);
    for (const char* name : {"1", "2", "3", "4", "5"}) manager.AddOrUpdateAsync(std::string("/w/") + name);
    manager.AddOrUpdateAsync("/w/3");
    EXPECT_EQ(Listed(manager), (Paths{"/w/3", "/w/5", "/w/4", "/w/2", "/w/1"}));

    for (const char* name : {"6", "7", "8"}) manager.AddOrUpdateAsync(std::string("/w/") + name);
    const Paths expected{"/w/8", "/w/7", "/w/6", "/w/3", "/w/5", "/w/4", "/w/2"};
    EXPECT_EQ(Listed(manager), expected);
    EXPECT_EQ(Stored(), expected);

    manager.AddOrUpdateAsync("/W/8");
    EXPECT_EQ(Listed(manager).front(), "/W/8");
    EXPECT_EQ(Listed(manager).at(1), "/w/8") << "paths that differ in case are two entries";
}

TEST_F(RecentFilesManagerTest, RemovingRewritesTheFileEvenWhenNothingWasRemoved) {
    RecentFilesManager manager(dataService);
    manager.AddOrUpdateAsync("/w/a");
    manager.AddOrUpdateAsync("/w/b");
    manager.RemoveAsync("/w/a");
    EXPECT_EQ(Stored(), Paths{"/w/b"});

    WriteFile(file, "[]");
    manager.RemoveAsync("/w/missing");
    EXPECT_EQ(Stored(), Paths{"/w/b"});
}

TEST_F(RecentFilesManagerTest, EntriesThatAreNoUsablePathAreDroppedOnLoad) {
    fs::create_directories(file.parent_path());
    WriteFile(file, R"([{"FilePath":"/w/kept"},{"FilePath":""},null,{"FilePath":null},{},{"FilePath":"relative/x.ulzo"},
                       {"FilePath":"/w/also kept","Extra":1}])");
    RecentFilesManager manager(dataService);
    manager.LoadAsync();
    EXPECT_EQ(Listed(manager), (Paths{"/w/kept", "/w/also kept"}));
    manager.AddOrUpdateAsync("/w/new");
    EXPECT_EQ(Stored(), (Paths{"/w/new", "/w/kept", "/w/also kept"}));
}

TEST_F(RecentFilesManagerTest, ConcurrentLoadsFillTheListOnceAndChangesWaitForTheLoad) {
    fs::create_directories(file.parent_path());
    WriteFile(file, R"([{"FilePath":"/w/a"},{"FilePath":"/w/b"}])");
    RecentFilesManager manager(dataService);
    int resets = 0;
    manager.RecentFilePaths().SubscribeCollectionChanged([&](const auto& change) {
        resets += change.Action == Vantel::Library::Collections::CollectionChangeAction::Reset;
    });
    auto first = std::async(std::launch::async, [&] { manager.LoadAsync(); });
    auto second = std::async(std::launch::async, [&] { manager.LoadAsync(); });
    first.get();
    second.get();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Listed(manager), (Paths{"/w/a", "/w/b"}));

    RecentFilesManager adder(dataService);
    adder.AddOrUpdateAsync("/w/c");
    EXPECT_EQ(Stored(), (Paths{"/w/c", "/w/a", "/w/b"})) << "an add before any load keeps the file's entries";
}
