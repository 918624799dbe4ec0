#pragma once

#include <functional>

class QObject;

namespace Ulzo::Controls {

// Background work runs after the input and layout work already queued, so a
// deferred focus or selection change sees the state those leave behind.
enum class DispatchPriority { Normal, Background };

// Runs an action later on the thread of the context object, through its
// event loop. An action whose context is destroyed first never runs.
void Post(QObject& context, std::function<void()> action, DispatchPriority priority = DispatchPriority::Normal);

}  // namespace Ulzo::Controls
