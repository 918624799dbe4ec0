/*
 * Drives a study's event search against fake services: finding, canceling, failing, the changes
 * that discard a found list, copy, export, and how long one turn of the UI thread takes. The
 * search's results come back as queued UI work, so outcomes are checked after that queue has been
 * pumped and the command has stopped running. The study and the services are set up before Make
 * builds the view model from them. Expected texts come from the event list's text writers, with a
 * few literal checks beside them.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "SanitizerSlowdown.h"
#include "StudyViewModelTestSupport.h"
#include "event_lists/EventsText.h"

using namespace StudyTest;
using Ulzo::Events::EventKind;

namespace {

// Bodies Sun to Pluto.
void WithBodies(ScriptedStudy& study, int count) {
    study.Bodies.clear();
    for (int body = 0; body < count; ++body) study.Bodies.push_back(study.EphemerisBodies().GetBody(body));
}

bool FindToEnd(Harness& h, VM::StudyEventsViewModel& events) {
    events.FindCmd().Execute();
    // True once the command has stopped, whether it found events or failed, so callers still have
    // to check the outcome; false when PumpUntil gives up.
    return h.PumpUntil([&] { return !events.FindCmd().IsRunning(); });
}

// Watches a list as the window would, and the search's percentages.
struct Watch {
    // Fatal mode ends the whole test program at the first inconsistent model signal. One tester
    // sits on the table and one on the filter over it, since each sends its own signals.
    QAbstractItemModelTester tableTester;
    QAbstractItemModelTester filterTester;
    std::vector<int> percents;
    // Declared last and so destroyed first, which cuts the connection before the list its lambda
    // writes to is gone.
    QObject context;

    explicit Watch(VM::StudyEventsViewModel& events)
        : tableTester(&events.Table(), QAbstractItemModelTester::FailureReportingMode::Fatal),
          filterTester(&events.Filter(), QAbstractItemModelTester::FailureReportingMode::Fatal) {
        QObject::connect(&events, &VM::StudyEventsViewModel::PercentCompleteChanged, &context,
                         [this, &events] { percents.push_back(events.PercentComplete()); });
    }
};

// What the list's Export writes to the file the dialog picks; empty when it
// does not end.
std::string ExportedText(Harness& h, VM::StudyEventsViewModel& events) {
    const auto path = std::filesystem::temp_directory_path() / "ulzo-study-events-export.csv";
    h.studyDialogs->SavePath = path.string();
    events.ExportCmd().Execute();
    if (!h.PumpUntil([&] { return !events.ExportCmd().IsRunning(); })) return {};
    // Read as binary, so line endings are compared exactly as they were written.
    std::ifstream file(path, std::ios::binary);
    std::stringstream written;
    written << file.rdbuf();
    std::filesystem::remove(path);
    return written.str();
}

bool Holds(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace

TEST(StudyEvents, FindShowsTheStudysEventsWithItsProgress) {
    Harness h;
    WithBodies(*h.study, 2);
    auto vm = h.Make();
    auto& events = vm->Events();
    Watch watch(events);

    events.FindCmd().Execute();
    // Nothing has been pumped yet, so these checks see the state that Execute leaves while the
    // search is running.
    EXPECT_TRUE(events.IsFinding());
    EXPECT_FALSE(events.FindCmd().CanExecute());
    EXPECT_TRUE(events.CancelFindCmd().CanExecute());
    ASSERT_TRUE(h.PumpUntil([&] { return !events.FindCmd().IsRunning(); }));

    ASSERT_NE(events.Found(), nullptr);
    // The checks below count bodies and signs from zero: body 0 is the Sun, and sign 10 is
    // Aquarius, the eleventh.
    const auto& found = events.Found()->Result.Events;
    // Retrograde spans take rows of their own, but the Sun and the Moon have none, so here rows
    // and events match one to one.
    EXPECT_EQ(events.Table().rowCount(), static_cast<int>(found.size()));
    // January 2020: the Sun enters Aquarius on the 20th, the Moon is full on the 10th.
    EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                            [](const auto& e) { return e.Kind == EventKind::Ingress && e.Body == 0 && e.Sign == 10; }));
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const auto& e) {
        return e.Kind == EventKind::LunarPhase && e.Phase == Ulzo::Events::LunarPhase::Full;
    }));
    EXPECT_EQ(events.Summary(), std::to_string(found.size()) + " events");
    // A month of two bodies may be found before the workers' first report
    // reaches the UI thread; what does reach it rises, and the end clears it.
    EXPECT_EQ(events.PercentComplete(), 0);
    if (!watch.percents.empty()) {
        EXPECT_EQ(watch.percents.back(), 0);
        // The closing 0 is left out of the order check: for 30, 70, 0 the range compared is 30,
        // 70. Equal neighbours pass, and the check for an empty list above keeps end() - 1 valid.
        EXPECT_TRUE(std::is_sorted(watch.percents.begin(), watch.percents.end() - 1));
    }
    EXPECT_FALSE(events.IsFinding());
    EXPECT_TRUE(vm->IsDirty());
    EXPECT_TRUE(Holds(h.activity->Calls, "Transient:Event Search Complete"));
    EXPECT_TRUE(h.reporter->Reports.empty());
}

TEST(StudyEvents, CancelStopsTheSearchAndLeavesNoList) {
    Harness h;
    WithBodies(*h.study, 10);
    // Two centuries of ten bodies give the search enough work that it cannot be over before the
    // cancel, which follows with no pumping in between.
    h.study->StartDateTime = SE::MakeLocalDateTime(1900, 1, 1);
    h.study->EndDateTime = SE::MakeLocalDateTime(2100, 1, 1);
    auto vm = h.Make();
    auto& events = vm->Events();
    Watch watch(events);

    events.FindCmd().Execute();
    events.CancelFindCmd().Execute();
    ASSERT_TRUE(h.PumpUntil([&] { return !events.FindCmd().IsRunning(); }));

    EXPECT_EQ(events.Found(), nullptr);
    EXPECT_EQ(events.Table().rowCount(), 0);
    EXPECT_EQ(events.Summary(), "Search canceled");
    EXPECT_TRUE(Holds(h.activity->Calls, "Transient:Event Search Canceled"));
    EXPECT_TRUE(h.reporter->Reports.empty());
    EXPECT_TRUE(events.FindCmd().CanExecute());
}

TEST(StudyEvents, AFailedSearchIsReportedAndFindWorksAgain) {
    Harness h;
    // Stored without a place: the study opens, but nothing can be searched from nowhere.
    h.study->Location.reset();
    auto vm = h.Make();
    auto& events = vm->Events();

    ASSERT_TRUE(FindToEnd(h, events));

    ASSERT_EQ(h.reporter->Reports.size(), 1u);
    EXPECT_EQ(h.reporter->Reports[0].Operation, "finding the events");
    EXPECT_TRUE(h.reporter->Reports[0].HasError);
    EXPECT_EQ(events.Found(), nullptr);
    EXPECT_FALSE(events.IsFinding());
    EXPECT_TRUE(events.FindCmd().CanExecute());
}

TEST(StudyEvents, EventsGoWhenTheStudyLeavesTheirFrameAndStayOtherwise) {
    using Change = std::function<void(TestStudyViewModel&)>;
    struct Case {
        const char* name;
        Change change;
        bool stays;
    };
    // The three changes that keep the list touch the choice of events, the records' step and the
    // cell format. The other five move the time span, zodiac, plane or time scale that the events
    // were found in. A start moved to 5 January still drops the list and does not trim it.
    const Case cases[] = {
        {"choices", [](auto& vm) { vm.Events().SetChoices({.Aspects = false}); }, true},
        {"interval", [](auto& vm) { vm.SetInterval(7); }, true},
        {"cell format", [](auto& vm) { vm.AyanamsaAndFormat().SetCellFormat({.Decimals = 2}); }, true},
        {"start date", [](auto& vm) { vm.SetStartDateTime(SE::MakeLocalDateTime(2020, 1, 5)); }, false},
        {"end date", [](auto& vm) { vm.SetEndDateTime(SE::MakeLocalDateTime(2020, 3, 1)); }, false},
        {"zodiac", [](auto& vm) { vm.SetZodiacSystem(SE::ZodiacSystem::Sidereal); }, false},
        {"plane", [](auto& vm) { vm.SetReferencePlane(SE::ReferencePlane::Equatorial); }, false},
        {"time scale", [](auto& vm) { vm.SetTimeScale(SE::TimeScale::Tt); }, false},
    };
    for (const Case& c : cases) {
        // A new harness for each case, so that one case's change cannot reach the next.
        Harness h;
        auto vm = h.Make();
        ASSERT_TRUE(FindToEnd(h, vm->Events())) << c.name;
        ASSERT_NE(vm->Events().Found(), nullptr) << c.name;
        // Taken before the change, because a list that stays must keep each row: switching aspects
        // off does not remove those already found.
        const int rows = vm->Events().Table().rowCount();

        c.change(*vm);

        EXPECT_EQ(vm->Events().Found() != nullptr, c.stays) << c.name;
        EXPECT_EQ(vm->Events().Table().rowCount(), c.stays ? rows : 0) << c.name;
        if (!c.stays) {
            EXPECT_NE(vm->Events().Summary().find("settings changed"), std::string::npos) << c.name;
        }
    }
}

TEST(StudyEvents, CopyAndExportWriteTheListAsShown) {
    Harness h;
    WithBodies(*h.study, 2);
    auto vm = h.Make();
    auto& events = vm->Events();
    ASSERT_TRUE(FindToEnd(h, events));
    // Row 2 is copied below, so the list needs at least three rows.
    ASSERT_GE(events.Table().rowCount(), 3);

    // Copy keeps the order it is given: the order the list shows.
    events.CopyCmd().Execute({2, 0});
    // The copied numbers index the table's own events, so {2, 0} must come out as all[2] followed
    // by all[0].
    const auto& all = events.Table().Events();
    ASSERT_EQ(h.clipboard->Texts.size(), 1u);
    EXPECT_EQ(h.clipboard->Texts[0],
              Ulzo::EventLists::EventsTabText(events.Table().Cells(), events.Table().Columns(),
                                              std::vector{all[2], all[0]}, *Ulzo::Core::Culture::Current()));
    // With no rows selected there is nothing to copy, so the command is off.
    EXPECT_FALSE(events.CopyCmd().CanExecute({}));

    // Export writes the filtered, sorted list.
    events.Filter().SetKinds(std::set{EventKind::LunarPhase});
    // Latest first, so the exported order differs from the ascending one the window opens with.
    events.Filter().sort(0, Qt::DescendingOrder);
    const std::string written = ExportedText(h, events);
    EXPECT_EQ(written, Ulzo::EventLists::EventsCsv(events.Filter()));
    // These two texts are checked apart from the writer's output, which could agree with itself
    // even if the filter had let other kinds through.
    EXPECT_NE(written.find("Full Moon"), std::string::npos);
    EXPECT_EQ(written.find("Enters"), std::string::npos);
    EXPECT_TRUE(Holds(h.activity->Calls, "Idle:Export Complete"));
}

// The Study menu's Export with Semicolons and Decimal Commas shapes the
// events' export as it does the records'.
TEST(StudyEvents, ExportFollowsTheSemicolonOption) {
    Harness h;
    auto settings = std::make_shared<StoredExportSettings>();
    settings->Value.DecimalComma = true;
    h.services->SetExportSettings(settings);
    WithBodies(*h.study, 2);
    auto vm = h.Make();
    auto& events = vm->Events();
    ASSERT_TRUE(FindToEnd(h, events));
    ASSERT_GT(events.Table().rowCount(), 0);
    const std::string written = ExportedText(h, events);
    EXPECT_EQ(written,
              Ulzo::EventLists::EventsCsv(events.Table().Cells(), events.Table().Columns(),
                                          Ulzo::EventLists::EventsInViewOrder(events.Filter()),
                                          Ulzo::Records::CsvDialect::SemicolonDecimalComma));
    // rfind from position 0 finds the text at the very start or not at all, so this pins the
    // header's semicolons and quotes without relying on the writer.
    EXPECT_EQ(written.rfind("\"Date Time\";\"Body\";", 0), 0u) << written;
}

namespace {

// A UI queue run one action at a time, so each turn of the window's thread can be timed.
class TurnDispatcher final : public Ulzo::Services::IUiDispatcher {
public:
    void Post(Action action) override {
        const std::lock_guard lock(gate_);
        queue_.push_back(std::move(action));
    }
    // The delay is dropped and the action joins the end of the same queue, so nothing here waits
    // on real time.
    void PostDelayed(std::chrono::milliseconds, Action action) override { Post(std::move(action)); }

    bool RunOne() {
        Action next;
        {
            const std::lock_guard lock(gate_);
            if (queue_.empty()) return false;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs after the lock is released, because the action may post again, and locking this
        // mutex a second time on the same thread is not allowed.
        next();
        return true;
    }

private:
    std::mutex gate_;
    std::deque<Action> queue_;
};

}  // namespace

TEST(StudyEvents, ACenturyOfTenBodiesReachesTheListWithoutStallingTheWindow) {
    Harness h;
    auto turns = std::make_shared<TurnDispatcher>();
    // The harness's own fakes again, with the timed queue as the dispatcher.
    h.services = std::make_shared<VM::ViewModelServices>(
        h.dialogs, h.studyDialogs, h.activity, h.exporter, h.clipboard, h.locations, h.ephemerisPresets, h.bodyPresets,
        Ulzo::Presets::RecordStudyCapabilities{}, nullptr, h.reporter, turns, h.executor);
    WithBodies(*h.study, 10);
    h.study->StartDateTime = SE::MakeLocalDateTime(1950, 1, 1);
    h.study->EndDateTime = SE::MakeLocalDateTime(2050, 1, 1);
    auto vm = h.Make();
    auto& events = vm->Events();
    // The window sorts by date, as the list opens.
    events.Filter().sort(0, Qt::AscendingOrder);

    using Clock = std::chrono::steady_clock;
    // The braces start it at zero; without them the duration would hold an indeterminate value.
    Clock::duration longest{};
    const auto timed = [&](const auto& turn) {
        const auto start = Clock::now();
        const bool ran = turn();
        // Found is read after the turn has run, so the turn that delivers the list is timed as
        // well, while those before it are not.
        if (events.Found()) longest = std::max(longest, Clock::now() - start);
        return ran;
    };
    events.FindCmd().Execute();
    ASSERT_TRUE(PollUntil(
        [&] {
            // Qt's posted events count as one turn and each queued action as another, since both
            // kinds hold up the window's thread. The queue is emptied before the command is
            // checked.
            timed([] {
                QCoreApplication::sendPostedEvents();
                return true;
            });
            while (timed([&] { return turns->RunOne(); })) {
            }
            return !events.FindCmd().IsRunning();
        },
        std::chrono::minutes(5)));

    ASSERT_NE(events.Found(), nullptr);
    // A short list would meet the time limit with ease, so the size is checked too.
    EXPECT_GT(events.Found()->Result.Events.size(), 100'000u);
    const auto& found = events.Found()->Result;
    // Each retrograde span has a row besides the events' own.
    EXPECT_EQ(events.Filter().rowCount(), static_cast<int>(found.Events.size() + found.RetrogradeSpans.size()));
    // The limit holds for the longest single turn, not for their sum, and is stretched by the
    // sanitizer factor.
    EXPECT_LT(longest, std::chrono::milliseconds(100 * SanitizerSlowdown));
}
