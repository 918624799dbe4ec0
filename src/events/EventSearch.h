#pragma once

#include <exception>
#include <functional>

#include "core/Cancellation.h"
#include "events/Event.h"
#include "events/EventQuery.h"

namespace Ulzo::Events {

// Receives the search's progress in whole percent, each value higher than the
// last, ending with 100; on the workers, one call at a time.
using EventProgress = std::function<void(int percent)>;
// Receives the events, or the error (OperationCanceledException when
// cancelled), once, on the worker that ended the search.
using EventsDone = std::function<void(EventResult result, std::exception_ptr error)>;

// Queues the search on the Swiss Ephemeris workers, one work item per
// stretch of the dates (ChunkSearch), and returns; a cancel stops every item
// within one grid interval. Throws instead, starting nothing, for a query
// Validate refuses or a token already cancelled.
void StartEventSearch(EventQuery query, EventProgress progress, Ulzo::Core::CancellationToken token, EventsDone done);

// StartEventSearch, waiting for its end: for tools and tests, never the UI thread.
EventResult FindEvents(const EventQuery& query, EventProgress progress = {}, Ulzo::Core::CancellationToken token = {});

}  // namespace Ulzo::Events
