/*
 * Brings the watched rows into line with a wanted set: a row in both keeps its subscription, and
 * each watched row is held alive until it is unsubscribed.
 */
#include "controls/Views/RowPropertyWatch.h"

namespace Vantel::Controls::Views {

void RowPropertyWatch::StopAll() {
    for (const auto& [key, watched] : watched_) watched.first->UnsubscribePropertyChanged(watched.second);
    watched_.clear();
}

void RowPropertyWatch::Replace(std::map<const void*, Observable> wanted) {
    for (auto entry = watched_.begin(); entry != watched_.end();) {
        // Erasing doubles as the lookup: with A, B watched and B, C wanted, B stays, A goes and
        // only C is left to subscribe.
        if (wanted.erase(entry->first) > 0) {
            ++entry;
            continue;
        }
        entry->second.first->UnsubscribePropertyChanged(entry->second.second);
        entry = watched_.erase(entry);
    }
    for (auto& [key, observable] : wanted) {
        const auto id = observable->SubscribePropertyChanged(
            [this, key](std::string_view propertyName) { onChanged_(key, propertyName); });
        watched_.emplace(key, std::make_pair(std::move(observable), id));
    }
}

}  // namespace Vantel::Controls::Views
