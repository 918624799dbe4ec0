#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "library/INotifyPropertyChanged.h"

namespace Vantel::Controls::Views {

// One property-change subscription on each row a model shows, so the model
// redraws a row that announces a change by name. Only for rows that are not
// QObjects yet (the studies list's study view models); rows that signal their
// changes are heard through RowSignalWatch. Rows are known by their address
// as the list holds them; a row held twice is watched once.
class RowPropertyWatch final {
public:
    using Handler = std::function<void(const void* row, std::string_view propertyName)>;

    explicit RowPropertyWatch(Handler onChanged) : onChanged_(std::move(onChanged)) {}
    ~RowPropertyWatch() { StopAll(); }
    RowPropertyWatch(const RowPropertyWatch&) = delete;
    RowPropertyWatch& operator=(const RowPropertyWatch&) = delete;

    // From now on watches exactly these rows (shared pointers): rows new to
    // the list are subscribed, rows gone from it are let go.
    template <class Rows>
    void WatchOnly(const Rows& rows) {
        std::map<const void*, Observable> wanted;
        for (const auto& row : rows)
            if (auto observable = std::dynamic_pointer_cast<Library::Interfaces::INotifyPropertyChanged>(row))
                wanted.emplace(static_cast<const void*>(row.get()), std::move(observable));
        Replace(std::move(wanted));
    }

    void StopAll();

private:
    using Observable = std::shared_ptr<Library::Interfaces::INotifyPropertyChanged>;

    void Replace(std::map<const void*, Observable> wanted);

    Handler onChanged_;
    std::map<const void*, std::pair<Observable, Library::SubscriptionId>> watched_;
};

}  // namespace Vantel::Controls::Views
