#pragma once

namespace Ulzo::Core {

// A small, stable number per thread, handed out in the order threads first ask
// for it. Messages name threads by it because OS thread ids are long and
// meaningless to a reader of the log.
int CurrentThreadId();

}  // namespace Ulzo::Core
