// The static side of the calculator: the process-wide data path and each
// thread's preparation mark and error buffer.
#include <mutex>

#include "ephemeris/Ephemeris.h"
#include "ephemeris/Compute.h"
#include "core/ThreadIdentity.h"

namespace Ulzo::EphemerisEngine {
namespace {


// Guards dataPath alone; the thread_local state below needs no lock. It is not recursive, so
// DataPath() must not be called while it is held.
std::mutex dataPathGate;
std::optional<std::string> dataPath;
thread_local bool threadInitialized = false;
thread_local char errDesc[Compute::ErrorTextCapacity] = {};
// The ayanamsa the library holds for this thread, once set here; closing the
// library forgets it.
thread_local std::optional<Ayanamsa> threadAyanamsa;

void PointThreadAt(const std::string& path) {
    Compute::swe_set_ephe_path(path.c_str());
    threadInitialized = true;
}

}  // namespace

// Prepares the calling thread only; other threads pick the stored path up through
// InitializeThread. The lock ends before the library is called, so it covers just the assignment.
void Ephemeris::Initialize(const std::string& path) {
    {
        std::lock_guard lock(dataPathGate);
        dataPath = path;
    }
    PointThreadAt(path);
}

// Returns a copy made under the lock, so a later Initialize cannot change it in the caller's
// hands.
std::optional<std::string> Ephemeris::DataPath() {
    std::lock_guard lock(dataPathGate);
    return dataPath;
}

void Ephemeris::InitializeThread() {
    // With no path stored yet this does nothing, and a thread not marked before still fails
    // EnsureThreadInitialized.
    if (const auto path = DataPath()) PointThreadAt(*path);
}

void Ephemeris::CloseThread() {
    Compute::swe_close();
    threadAyanamsa.reset();
}

void Ephemeris::ResetThread() {
    // Closing comes first, since the path has to be set on the library after it is closed.
    CloseThread();
    if (const auto path = DataPath()) PointThreadAt(*path);
}

bool Ephemeris::IsThreadInitialized() { return threadInitialized; }

void Ephemeris::EnsureThreadInitialized() {
    if (threadInitialized) return;
    throw EphemerisNotInitializedException(
        "Swiss Ephemeris has no data path on this thread (managed thread " + std::to_string(Core::CurrentThreadId()) +
        "), so a calculation here would silently return "
        "positions from the built-in Moshier ephemeris instead of the data files. Initialise the thread first: run "
        "the work inside SwissEphemerisThreadPool.RunAsync, or call Ephemeris.Initialize on this thread. A test that "
        "awaits and then samples the ephemeris itself resumes on a continuation thread that has neither.");
}

void Ephemeris::UseOwnAyanamsa() const {
    // The library is called only when the ayanamsa differs from the one this thread last set, so
    // calculators with different ones can alternate on a thread.
    if (threadAyanamsa == ayanamsa_) return;
    if (ayanamsa_.IsUserDefined())
        Compute::swe_set_sid_mode(Ayanamsa::UserDefinedMode | Compute::UserAyanamsaInUniversalTime,
                                  ayanamsa_.ReferenceJulianDayUt, ayanamsa_.ReferenceValue);
    else
        Compute::swe_set_sid_mode(ayanamsa_.Mode, 0, 0);
    threadAyanamsa = ayanamsa_;
}

char* Ephemeris::ErrDesc() { return errDesc; }

std::string Ephemeris::TakeErrDesc() {
    std::string text(errDesc);
    // Emptied after the copy, so the same message is not taken twice.
    errDesc[0] = '\0';
    return text;
}

}  // namespace Ulzo::EphemerisEngine
