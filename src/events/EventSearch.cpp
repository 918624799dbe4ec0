/*
 * Splits a query into stretches, scans them on the worker pool and joins their events through one
 * EventRun. StartEventSearch validates, plans and queues; each work item builds its own
 * EventFrames, scans its stretch and hands over its events. If none failed, the last item to end
 * runs AddRetrogradeSpans, since a span's two stations may come from different stretches.
 * FindEvents wraps the same path in a future and blocks on it.
 */
#include "events/EventSearch.h"

#include <future>
#include <map>
#include <memory>

#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/ChunkSearch.h"
#include "events/EventRun.h"
#include "events/RetrogradeSpans.h"

namespace Ulzo::Events {

using Ulzo::EphemerisEngine::SwissEphemerisThreadPool;

namespace {

// The spans join stations the stretches found apart; their shadows are
// looked for on the worker that ends the search.
void AddRetrogradeSpans(const EventQuery& query, EventResult& result) {
    // result.Events is already in time order, so each body's list is too, as RetrogradeSpansOf
    // needs to pair neighbouring stations.
    std::map<int32_t, std::vector<Event>> stations;
    for (const Event& event : result.Events)
        if (event.Kind == EventKind::Station) stations[event.Body].push_back(event);
    if (stations.empty()) return;
    EventFrames frames(query);
    for (const auto& [body, ofBody] : stations) {
        std::vector<RetrogradeSpan> spans = RetrogradeSpansOf(
            ofBody, query.Shadows, frames.Longitude(frames.Study(), body), ChunkSearch::BodyStep(query, body));
        result.RetrogradeSpans.insert(result.RetrogradeSpans.end(), spans.begin(), spans.end());
    }
    result.PositionsComputed += frames.PositionsComputed();
    // Spans were appended body by body; the sort puts them in time order, with ties left in
    // ascending body number.
    std::stable_sort(result.RetrogradeSpans.begin(), result.RetrogradeSpans.end(),
                     [](const RetrogradeSpan& a, const RetrogradeSpan& b) {
                         return a.RetrogradeJulianDayUt < b.RetrogradeJulianDayUt;
                     });
}

}  // namespace

void StartEventSearch(EventQuery query, EventProgress progress, Ulzo::Core::CancellationToken token, EventsDone done) {
    Validate(query);
    // The stretches refer to the query, which lives as long as the last of them.
    const auto shared = std::make_shared<const EventQuery>(std::move(query));
    const auto chunks =
        std::make_shared<const std::vector<ChunkSearch>>(PlanChunks(*shared, SwissEphemerisThreadPool::WorkerCount()));
    int64_t ticks = 0;
    // The sum is the total that Tick divides by for the percentage.
    for (const ChunkSearch& chunk : *chunks) ticks += chunk.Ticks();
    auto run = std::make_shared<EventRun>(
        chunks->size(), ticks, std::move(progress), token,
        [shared](EventResult& result) { AddRetrogradeSpans(*shared, result); }, std::move(done));
    std::vector<SwissEphemerisThreadPool::WorkItem> work;
    work.reserve(chunks->size());
    for (size_t i = 0; i < chunks->size(); ++i) {
        work.push_back({[shared, chunks, run, i] {
                            // Frames are made inside the work item, so each item has its own
                            // position count and shares no calculator object.
                            EventFrames frames(*shared);
                            std::vector<Event> events = (*chunks)[i].Run(frames, [&run] { run->Tick(); });
                            run->Complete(i, std::move(events), frames.PositionsComputed());
                        },
                        [run](std::exception_ptr error) { run->Fail(error); }, token});
    }
    SwissEphemerisThreadPool::RunBatch(std::move(work));
}

EventResult FindEvents(const EventQuery& query, EventProgress progress, Ulzo::Core::CancellationToken token) {
    // std::function needs a copyable callable and a promise can only be moved, so the callback
    // holds it by shared pointer.
    auto promise = std::make_shared<std::promise<EventResult>>();
    std::future<EventResult> future = promise->get_future();
    StartEventSearch(query, std::move(progress), std::move(token),
                     [promise](EventResult result, std::exception_ptr error) {
                         if (error)
                             promise->set_exception(error);
                         else
                             promise->set_value(std::move(result));
                     });
    // Rethrows the search's error here, cancellation included.
    return future.get();
}

}  // namespace Ulzo::Events
