#include "events/EventSearch.h"

#include <algorithm>
#include <future>
#include <memory>

#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/EventRun.h"
#include "events/PairEvents.h"
#include "events/ScanSteps.h"

namespace Ulzo::Events {

using Vantel::SwissEphemeris::CoordinateOrigin;
using Vantel::SwissEphemeris::SwissEphemerisThreadPool;

namespace {

// One work item: what it scans, how many passes over its grid, and how.
struct SearchItem {
    ScanGrid Grid;
    int Passes = 0;
    std::function<BodyEventsPart(EventFrames&, const ChannelScan::Tick&)> Find;
};

ScanGrid GridFor(const EventQuery& query, double step) {
    return {query.StartJulianDayUt, query.EndJulianDayUt, step * query.ScanStepScale};
}

double StepOf(const EventQuery& query, int32_t body) { return ScanStepDays(body, query.Origin); }

std::vector<SearchItem> PlanItems(const EventQuery& query) {
    std::vector<SearchItem> items;
    const int bodyPasses = BodyScanCount(query);
    for (const int32_t body : query.Bodies) {
        if (bodyPasses == 0) break;
        items.push_back({GridFor(query, StepOf(query, body)), bodyPasses,
                         [&query, body](EventFrames& frames, const ChannelScan::Tick& tick) {
                             return FindBodyEvents(query, body, frames, GridFor(query, StepOf(query, body)), tick);
                         }});
    }
    if (query.Aspects && !query.AspectAngles.empty()) {
        for (size_t i = 0; i < query.Bodies.size(); ++i) {
            for (size_t j = i + 1; j < query.Bodies.size(); ++j) {
                const int32_t body = query.Bodies[i];
                const int32_t other = query.Bodies[j];
                // The separation moves with both bodies: the shorter step of the two.
                const ScanGrid grid = GridFor(query, std::min(StepOf(query, body), StepOf(query, other)));
                items.push_back(
                    {grid, 1, [&query, body, other, grid](EventFrames& frames, const ChannelScan::Tick& tick) {
                         return BodyEventsPart{FindAspects(query, body, other, frames, grid, tick), {}};
                     }});
            }
        }
    }
    if (query.LunarPhases && query.Origin != CoordinateOrigin::Heliocentric) {
        const ScanGrid grid = GridFor(query, StepOf(query, MoonBody));
        items.push_back({grid, 1, [&query, grid](EventFrames& frames, const ChannelScan::Tick& tick) {
                             return BodyEventsPart{FindLunarPhases(query, frames, grid, tick), {}};
                         }});
    }
    return items;
}

}  // namespace

void StartEventSearch(EventQuery query, EventProgress progress, Vantel::CancellationToken token, EventsDone done) {
    Validate(query);
    // The items refer to the query, which lives as long as the last of them.
    const auto shared = std::make_shared<const EventQuery>(std::move(query));
    auto plan = std::make_shared<std::vector<SearchItem>>(PlanItems(*shared));
    if (plan->empty()) {
        token.ThrowIfCancellationRequested();
        if (progress) progress(100);
        done({}, nullptr);
        return;
    }
    int64_t ticks = 0;
    for (const SearchItem& item : *plan) ticks += item.Grid.Intervals() * item.Passes;
    auto run = std::make_shared<EventRun>(plan->size(), ticks, std::move(progress), token, std::move(done));
    std::vector<SwissEphemerisThreadPool::WorkItem> work;
    work.reserve(plan->size());
    for (size_t i = 0; i < plan->size(); ++i) {
        work.push_back({[shared, plan, run, i] {
                            EventFrames frames(*shared);
                            const ChannelScan::Tick tick = [&run] { run->Tick(); };
                            BodyEventsPart part = (*plan)[i].Find(frames, tick);
                            run->Complete(i, std::move(part));
                        },
                        [run](std::exception_ptr error) { run->Fail(error); }, token});
    }
    SwissEphemerisThreadPool::RunBatch(std::move(work));
}

EventResult FindEvents(const EventQuery& query, EventProgress progress, Vantel::CancellationToken token) {
    auto promise = std::make_shared<std::promise<EventResult>>();
    std::future<EventResult> future = promise->get_future();
    StartEventSearch(query, std::move(progress), std::move(token),
                     [promise](EventResult result, std::exception_ptr error) {
                         if (error)
                             promise->set_exception(error);
                         else
                             promise->set_value(std::move(result));
                     });
    return future.get();
}

}  // namespace Ulzo::Events
