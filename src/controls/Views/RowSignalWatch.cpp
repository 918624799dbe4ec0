/*
 * Reconciles the rows being heard with a wanted set; dropping an entry destroys its scope object,
 * which ends that row's connections.
 */
#include "controls/Views/RowSignalWatch.h"

namespace Vantel::Controls::Views {

void RowSignalWatch::Replace(std::map<const void*, std::shared_ptr<QObject>> wanted) {
    for (auto entry = watched_.begin(); entry != watched_.end();) {
        if (wanted.erase(entry->first) > 0)
            ++entry;
        else
            entry = watched_.erase(entry);
    }
    for (auto& [key, row] : wanted) {
        Watched watched{std::move(row), std::make_unique<QObject>()};
        const std::function<void()> report = [this, key] { onChanged_(key); };
        // Signals are connected only as a row is taken in, so one named through Hear afterwards
        // never reaches rows already watched.
        for (const Connect& connect : signals_) connect(*watched.Row, *watched.Scope, report);
        watched_.emplace(key, std::move(watched));
    }
}

}  // namespace Vantel::Controls::Views
