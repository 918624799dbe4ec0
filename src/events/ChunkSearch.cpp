#include "events/ChunkSearch.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "events/BodyEvents.h"
#include "events/PairEvents.h"
#include "events/SampleCache.h"
#include "events/ScanSteps.h"

namespace Ulzo::Events {

using Ulzo::EphemerisEngine::CoordinateOrigin;
using Ulzo::EphemerisEngine::ReferencePlane;

namespace {

// The longest step of any body, which every grid's step divides.
constexpr double LongestStepDays = 1;

double MoonStep(const EventQuery& query) { return ChunkSearch::BodyStep(query, MoonBody); }

// The step every ordinary body is sampled at: the fastest body's, but never
// finer than the Moon's, so that one swift lunar point does not make every
// planet sample at its pace; its pairs take the planet's extra instants directly.
double SharedStep(const EventQuery& query) {
    double fastest = LongestStepDays * query.ScanStepScale;
    for (const int32_t body : query.Bodies) fastest = std::min(fastest, ChunkSearch::BodyStep(query, body));
    return std::max(fastest, MoonStep(query));
}

size_t IndexOf(const EventQuery& query, int32_t body) {
    return static_cast<size_t>(std::find(query.Bodies.begin(), query.Bodies.end(), body) - query.Bodies.begin());
}

}  // namespace

double ChunkSearch::BodyStep(const EventQuery& query, int32_t body) {
    return ScanStepDays(body, query.Origin) * query.ScanStepScale;
}

ChunkSearch::ChunkSearch(const EventQuery& query, double start, double end) : query_(query) {
    const double shared = SharedStep(query);
    for (const int32_t body : query.Bodies) bodyGrids_.push_back({start, end, std::min(BodyStep(query, body), shared)});
    if (query.Aspects && !query.AspectAngles.empty()) {
        for (size_t i = 0; i < query.Bodies.size(); ++i) {
            for (size_t j = i + 1; j < query.Bodies.size(); ++j) {
                // The separation moves with both bodies: the shorter step of the two.
                pairs_.push_back({i, j, {start, end, std::min(bodyGrids_[i].Step, bodyGrids_[j].Step)}});
            }
        }
    }
    phaseGrid_ = {start, end, MoonStep(query)};
}

bool ChunkSearch::SamplesLongitude(size_t body) const {
    if (query_.Stations || query_.Ingresses || !pairs_.empty()) return true;
    const int32_t nbr = query_.Bodies[body];
    return (nbr == MoonBody || nbr == SunBody) && FindsPhases() && PhasesFromSamples();
}

// Lunar phases need the Sun, which a heliocentric search does not see.
bool ChunkSearch::FindsPhases() const { return query_.LunarPhases && query_.Origin != CoordinateOrigin::Heliocentric; }

bool ChunkSearch::PhasesFromSamples() const {
    return query_.Plane == ReferencePlane::Ecliptic && IndexOf(query_, MoonBody) < query_.Bodies.size() &&
           IndexOf(query_, SunBody) < query_.Bodies.size();
}

int64_t ChunkSearch::Ticks() const {
    int64_t ticks = 0;
    for (size_t i = 0; i < bodyGrids_.size(); ++i) {
        if (SamplesLongitude(i)) ticks += bodyGrids_[i].Intervals() + 1;
        ticks += BodyEventTicks(query_, query_.Bodies[i], bodyGrids_[i]);
    }
    for (const Pair& pair : pairs_) ticks += pair.Grid.Intervals();
    if (FindsPhases()) ticks += phaseGrid_.Intervals();
    return ticks;
}

std::vector<Event> ChunkSearch::Run(EventFrames& frames, const ChannelScan::Tick& tick) const {
    std::vector<Channel> sampled;
    std::vector<ScanGrid> grids;
    std::vector<size_t> sampledBodies;
    for (size_t i = 0; i < query_.Bodies.size(); ++i) {
        if (!SamplesLongitude(i)) continue;
        sampled.push_back(frames.Longitude(frames.Study(), query_.Bodies[i]));
        grids.push_back(bodyGrids_[i]);
        sampledBodies.push_back(i);
    }
    std::vector<std::unique_ptr<SampleCache>> longitudes(query_.Bodies.size());
    std::vector<std::unique_ptr<SampleCache>> caches = SampleTogether(sampled, grids, tick);
    for (size_t c = 0; c < caches.size(); ++c) longitudes[sampledBodies[c]] = std::move(caches[c]);
    std::vector<Event> events;
    const auto add = [&events](std::vector<Event> more) { events.insert(events.end(), more.begin(), more.end()); };
    for (size_t i = 0; i < query_.Bodies.size(); ++i) {
        const Channel longitude =
            longitudes[i] ? longitudes[i]->AsChannel() : frames.Longitude(frames.Study(), query_.Bodies[i]);
        add(FindBodyEvents(query_, query_.Bodies[i], frames, longitude, bodyGrids_[i], tick));
    }
    for (const Pair& pair : pairs_) {
        const Channel separation =
            SeparationOf(longitudes[pair.Body]->AsChannel(), longitudes[pair.Other]->AsChannel());
        add(FindAspects(query_, query_.Bodies[pair.Body], query_.Bodies[pair.Other], frames, separation, pair.Grid,
                        tick));
    }
    if (FindsPhases()) {
        const Channel separation = PhasesFromSamples()
                                       ? SeparationOf(longitudes[IndexOf(query_, MoonBody)]->AsChannel(),
                                                      longitudes[IndexOf(query_, SunBody)]->AsChannel())
                                       : SeparationOf(frames.Longitude(frames.Ecliptic(), MoonBody),
                                                      frames.Longitude(frames.Ecliptic(), SunBody));
        add(FindLunarPhases(query_, frames, separation, phaseGrid_, tick));
    }
    return events;
}

std::vector<ChunkSearch> PlanChunks(const EventQuery& query, int workers) {
    // Four stretches a worker, so one slowed by other work does not hold up
    // the end; none under sixteen days, where the samples at the seams and
    // the reopening of the library's files would start to count.
    const double unit = LongestStepDays * query.ScanStepScale;
    const double span = query.EndJulianDayUt - query.StartJulianDayUt;
    const double wanted = std::max(16.0, span / (4.0 * std::max(1, workers)));
    const double length = unit * std::ceil(wanted / unit);
    std::vector<ChunkSearch> chunks;
    for (int64_t k = 0;; ++k) {
        const double start = query.StartJulianDayUt + static_cast<double>(k) * length;
        if (start >= query.EndJulianDayUt) break;
        chunks.emplace_back(query, start, std::min(query.EndJulianDayUt, start + length));
    }
    return chunks;
}

}  // namespace Ulzo::Events
