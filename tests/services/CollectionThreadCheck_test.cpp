// Built with assertions on whatever the build type, so the debug-build check
// is exercised here too.
#include <gtest/gtest.h>

#include <thread>

#include "library/ObservableCollection.h"

namespace {

// A type of this file's own, so the collection below is instantiated here
// alone, with the assertions on.
struct Entry {
    int Value;
};
using Collection = Vantel::Library::Collections::ObservableCollection<Entry>;

TEST(CollectionThreadCheckDeathTest, ABoundCollectionChangedOnAnotherThreadStopsTheProgram) {
    EXPECT_DEATH(
        {
            Collection bound;
            bound.SubscribeCollectionChanged([](const auto&) {});
            std::thread([&bound] { bound.Add({1}); }).join();
        },
        "changes on the view's thread only");
}

TEST(CollectionThreadCheckDeathTest, AnUnboundCollectionMayBeFilledAnywhereAndThenBound) {
    Collection list;
    std::thread([&list] { list.Add({1}); }).join();
    int changes = 0;
    list.SubscribeCollectionChanged([&changes](const auto&) { ++changes; });
    list.Add({2});
    list.RemoveAt(0);
    EXPECT_EQ(changes, 2);
}

}  // namespace
