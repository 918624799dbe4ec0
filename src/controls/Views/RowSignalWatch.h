#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Vantel::Controls::Views {

// Hears the change signals of each row a model shows, so the model redraws a
// row that changed. The model names the signals once, by member pointer, each
// for the rows of the class that declares it; a row of another class ignores
// that signal. Rows are known by their address as the list holds them; a row
// held twice is heard once. A row's connections end when it leaves the list
// or when the watch goes, whichever comes first.
class RowSignalWatch final {
public:
    using Handler = std::function<void(const void* row)>;

    explicit RowSignalWatch(Handler onChanged) : onChanged_(std::move(onChanged)) {}
    RowSignalWatch(const RowSignalWatch&) = delete;
    RowSignalWatch& operator=(const RowSignalWatch&) = delete;

    template <class Row>
    RowSignalWatch& Hear(void (Row::*changed)()) {
        signals_.push_back([changed](QObject& row, QObject& scope, const std::function<void()>& report) {
            if (auto* typed = dynamic_cast<Row*>(&row)) QObject::connect(typed, changed, &scope, report);
        });
        return *this;
    }

    // From now on hears exactly these rows (shared pointers): rows new to the
    // list are connected, rows gone from it are let go.
    template <class Rows>
    void WatchOnly(const Rows& rows) {
        std::map<const void*, std::shared_ptr<QObject>> wanted;
        for (const auto& row : rows)
            if (auto object = std::dynamic_pointer_cast<QObject>(row))
                wanted.emplace(static_cast<const void*>(row.get()), std::move(object));
        Replace(std::move(wanted));
    }

    void StopAll() { watched_.clear(); }
    std::size_t WatchedRowCount() const { return watched_.size(); }

private:
    using Connect = std::function<void(QObject& row, QObject& scope, const std::function<void()>& report)>;
    struct Watched {
        // Held so that an address stays this row's while it is heard.
        std::shared_ptr<QObject> Row;
        // The context of the row's connections; dropping it ends them.
        std::unique_ptr<QObject> Scope;
    };

    void Replace(std::map<const void*, std::shared_ptr<QObject>> wanted);

    Handler onChanged_;
    std::vector<Connect> signals_;
    std::map<const void*, Watched> watched_;
};

}  // namespace Vantel::Controls::Views
