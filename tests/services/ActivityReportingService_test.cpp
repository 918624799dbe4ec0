/*
 * Checks when the service changes its text and idle state and when it tells its listeners. State
 * changes at once, while signals and timed reverts go through a manual dispatcher and wait until a
 * test calls RunPending or AdvanceBy, so no test sleeps. The fixture logs the signals in the order
 * raised.
 */
#include "services/ActivityReportingService.h"

#include <gtest/gtest.h>

#include <thread>

#include "services/ManualDispatcher.h"

using namespace Ulzo::Services;
using namespace std::chrono_literals;

namespace {

class ActivityReportingServiceTest : public testing::Test {
protected:
    ActivityReportingServiceTest() {
        QObject::connect(&service, &ActivityReportingService::ActivityTextChanged, [this] {
            raised.emplace_back("ActivityText");
            // Reads the text from inside the handler, to record what a listener finds at the
            // moment it is told.
            textsSeen.push_back(service.ActivityText());
        });
        QObject::connect(&service, &ActivityReportingService::IsIdleChanged, [this] { raised.emplace_back("IsIdle"); });
    }

    // Must stay above the service, which is constructed from it; members are initialised in the
    // order declared.
    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    ActivityReportingService service{dispatcher};
    std::vector<std::string> raised;
    std::vector<std::string> textsSeen;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(ActivityReportingServiceTest, NotificationsArePostedNeverRaisedInline) {
    service.ActivityUnderway("Generating");
    EXPECT_EQ(service.ActivityText(), "Generating");
    EXPECT_FALSE(service.IsIdle());
    EXPECT_TRUE(raised.empty());
    dispatcher->RunPending();
    EXPECT_EQ(raised, (Names{"ActivityText", "IsIdle"}));
}

TEST_F(ActivityReportingServiceTest, SettersNotifyOnlyRealChangesButActivityUnderwayAlwaysNotifies) {
    // These are the values a new service already has, so neither call may post anything.
    service.SetActivityText("Ready");
    service.SetIsIdle(true);
    dispatcher->RunPending();
    EXPECT_TRUE(raised.empty());

    service.SetActivityText("Saving");
    // Repeats the text just set, yet adds the second ActivityText to the expected list; the setter
    // would have stayed silent.
    service.ActivityUnderway("Saving");
    dispatcher->RunPending();
    EXPECT_EQ(raised, (Names{"ActivityText", "ActivityText", "IsIdle"}));
}

TEST_F(ActivityReportingServiceTest, ATransientMessageGivesWayToReadyUnlessReplaced) {
    // A is due to revert at 1500 ms and B, sent at 1000, at 2500. The steps below stop at 1500,
    // 2499 and 2500.
    service.TransientMessage("A");
    dispatcher->AdvanceBy(1000ms);
    service.TransientMessage("B");
    dispatcher->AdvanceBy(500ms);
    EXPECT_EQ(service.ActivityText(), "B") << "the first timer finds B and leaves it";
    dispatcher->AdvanceBy(999ms);
    EXPECT_EQ(service.ActivityText(), "B");
    dispatcher->AdvanceBy(1ms);
    EXPECT_EQ(service.ActivityText(), "Ready");
    EXPECT_EQ(textsSeen.back(), "Ready");
    EXPECT_TRUE(service.IsIdle());
}

TEST_F(ActivityReportingServiceTest, TheSameTextTwiceIsRevertedByTheFirstTimer) {
    service.TransientMessage("Copied");
    dispatcher->AdvanceBy(1000ms);
    service.TransientMessage("Copied");
    // At 1500 ms the first timer sees its own text and reverts it, a full second before the second
    // message is due.
    dispatcher->AdvanceBy(500ms);
    EXPECT_EQ(service.ActivityText(), "Ready");
}

TEST_F(ActivityReportingServiceTest, TheIdleRevertYieldsToANewerActivity) {
    service.ActivityUnderway("Generating");
    service.SetIdleState("Generation Complete");
    dispatcher->AdvanceBy(1000ms);
    service.ActivityUnderway("Exporting");
    // The clock passes 1500 ms, when the revert falls due, but by then the service is busy again.
    dispatcher->AdvanceBy(1000ms);
    EXPECT_EQ(service.ActivityText(), "Exporting");
    EXPECT_FALSE(service.IsIdle());

    service.SetIdleState("Export Complete");
    dispatcher->AdvanceBy(1500ms);
    EXPECT_EQ(service.ActivityText(), "Ready");
    EXPECT_TRUE(service.IsIdle());
}

TEST_F(ActivityReportingServiceTest, ReportsFromOtherThreadsAreAnnouncedOnTheDispatchingThread) {
    const auto uiThread = std::this_thread::get_id();
    std::vector<std::thread::id> raisingThreads;
    for (auto changed : {&ActivityReportingService::ActivityTextChanged, &ActivityReportingService::IsIdleChanged})
        QObject::connect(&service, changed, [&] { raisingThreads.push_back(std::this_thread::get_id()); });
    // Joined before the check, so a signal raised on the worker would already be in the list.
    std::thread([this] { service.ActivityUnderway("Working"); }).join();
    EXPECT_TRUE(raisingThreads.empty());
    dispatcher->RunPending();
    EXPECT_EQ(raisingThreads, (std::vector<std::thread::id>{uiThread, uiThread}));
}
