/*
 * Tests work on a list that is cut into slices and spread over turns of an event loop. No real
 * loop runs: Turns collects what the work posts, and the test runs it by hand. With the zero
 * duration and the 10 passed to Start, a turn does one slice of at most ten items, so turns and
 * slices can be compared one to one.
 */
#include "library/SlicedWork.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

using Ulzo::Library::SlicedWork;

namespace {

// Turns of an event loop run by hand.
struct Turns {
    std::deque<std::function<void()>> queued;
    SlicedWork::Post Post() {
        // Captures this, so the Turns object must stay in place for as long as the work may post.
        return [this](std::function<void()> turn) { queued.push_back(std::move(turn)); };
    }
    bool RunOne() {
        if (queued.empty()) return false;
        // The turn leaves the queue before it runs, since it may post its successor to the same
        // queue.
        auto turn = std::move(queued.front());
        queued.pop_front();
        turn();
        return true;
    }
};

}  // namespace

TEST(SlicedWork, ALongListIsDoneASlicePerTurnAndAShortOneWithinStart) {
    struct Case {
        std::size_t count;
        std::vector<std::pair<std::size_t, std::size_t>> slicesPerTurn;
    };
    // 35 items take four turns, the last with five; 7 fit into the first. An empty list still gets
    // one call, with the range 0 to 0.
    for (const Case& c : {Case{35, {{0, 10}, {10, 20}, {20, 30}, {30, 35}}}, Case{7, {{0, 7}}}, Case{0, {{0, 0}}}}) {
        SCOPED_TRACE(c.count);
        Turns turns;
        std::vector<std::pair<std::size_t, std::size_t>> slices;
        std::vector<bool> ends;
        SlicedWork::Start(
            c.count, turns.Post(), [&](std::size_t first, std::size_t end) { slices.emplace_back(first, end); }, {},
            [&](bool complete) { ends.push_back(complete); }, std::chrono::nanoseconds::zero(), 10);
        EXPECT_EQ(slices.size(), 1u) << "the first turn runs within Start";
        while (!turns.queued.empty()) {
            EXPECT_TRUE(ends.empty()) << "ended with turns still to come";
            turns.RunOne();
        }
        EXPECT_EQ(slices, c.slicesPerTurn);
        EXPECT_EQ(ends, std::vector<bool>{true});
    }
}

TEST(SlicedWork, StopsBeforeTheNextTurnOnceItMayNotProceed) {
    Turns turns;
    bool proceed = true;
    std::size_t done = 0;
    std::vector<bool> ends;
    SlicedWork::Start(
        100, turns.Post(), [&](std::size_t first, std::size_t end) { done += end - first; }, [&] { return proceed; },
        [&](bool complete) { ends.push_back(complete); }, std::chrono::nanoseconds::zero(), 10);
    // Start has done items 0 to 10 and this turn does 10 to 20. The turn still queued then finds
    // proceed false, so the count stays at 20 and the end is reported once, as incomplete.
    turns.RunOne();
    proceed = false;
    while (turns.RunOne()) {
    }
    EXPECT_EQ(done, 20u);
    EXPECT_EQ(ends, std::vector<bool>{false});
}
