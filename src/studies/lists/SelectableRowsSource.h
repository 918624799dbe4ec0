/*
 * Hides the element type of a collection behind three stored functions, so listeners handle rows
 * only as named items. Of builds a source over a live collection, and Fixed builds one over its
 * own list that offers no notifications. A listener takes a Snapshot for the rows and keeps the id
 * from Subscribe to end its subscription later.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "library/ObservableCollection.h"
#include "library/INamedItem.h"

namespace Vantel::Controls::SwissEph {

// The rows a check list is bound to, whatever the element type of the
// collection behind them. Any number of listeners may subscribe. The
// collection must outlive the source.
class SelectableRowsSource final {
public:
    using RowPtr = std::shared_ptr<Library::Interfaces::INamedItem>;
    using ChangedHandler = std::function<void(const Library::Collections::CollectionChange&)>;

    template <class E>
    static std::shared_ptr<SelectableRowsSource> Of(Library::Collections::ObservableCollection<std::shared_ptr<E>>& rows) {
        // The constructor is private, so std::make_shared cannot reach it.
        auto source = std::shared_ptr<SelectableRowsSource>(new SelectableRowsSource);
        // Copies the pointers, not the rows, so a snapshot shares ownership and keeps its rows
        // alive after they leave the collection.
        source->snapshot_ = [&rows] { return std::vector<RowPtr>(rows.begin(), rows.end()); };
        source->subscribe_ = [&rows](ChangedHandler handler) { return rows.SubscribeCollectionChanged(std::move(handler)); };
        source->unsubscribe_ = [&rows](Library::SubscriptionId id) { rows.UnsubscribeCollectionChanged(id); };
        return source;
    }

    // Rows that never change.
    static std::shared_ptr<SelectableRowsSource> Fixed(std::vector<RowPtr> rows) {
        auto source = std::shared_ptr<SelectableRowsSource>(new SelectableRowsSource);
        source->snapshot_ = [rows = std::move(rows)] { return rows; };
        return source;
    }

    std::vector<RowPtr> Snapshot() const { return snapshot_(); }
    // False for a source made by Fixed, which leaves subscribe_ empty.
    bool RaisesChangeNotifications() const { return static_cast<bool>(subscribe_); }
    std::optional<Library::SubscriptionId> Subscribe(ChangedHandler handler) const {
        // No id means there is nothing to cancel later; the handler is dropped.
        if (!subscribe_) return std::nullopt;
        return subscribe_(std::move(handler));
    }
    void Unsubscribe(Library::SubscriptionId id) const {
        if (unsubscribe_) unsubscribe_(id);
    }

private:
    SelectableRowsSource() = default;

    // Set by both factories, so Snapshot calls it without a check; the other two may be empty.
    std::function<std::vector<RowPtr>()> snapshot_;
    std::function<Library::SubscriptionId(ChangedHandler)> subscribe_;
    std::function<void(Library::SubscriptionId)> unsubscribe_;
};

}  // namespace Vantel::Controls::SwissEph
