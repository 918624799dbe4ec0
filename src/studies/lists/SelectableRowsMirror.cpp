/*
 * Keeps a private collection of rows in step with a source by replaying each change on it. Bind
 * subscribes and fills the collection, and Follow then applies changes one at a time. This works
 * only while rows_ and snapshot_ both hold the source's rows as they were before the change being
 * handled.
 */
#include "SelectableRowsMirror.h"

#include <ranges>

namespace Vantel::Controls::SwissEph {

// The subscribed handler captures this, so it must be gone before the members are.
SelectableRowsMirror::~SelectableRowsMirror() { Unsubscribe(); }

void SelectableRowsMirror::Bind(std::shared_ptr<SelectableRowsSource> source) {
    // Must come before source_ is replaced, because the subscription id belongs to the old source.
    Unsubscribe();
    source_ = std::move(source);
    if (source_)
        subscription_ = source_->Subscribe([this](const Library::Collections::CollectionChange& change) { Follow(change); });
    Rebuild();
}

// A change that says where it happened is made the same way here, so the
// list moves exactly those rows; a reset rebuilds only when the rows differ.
void SelectableRowsMirror::Follow(const Library::Collections::CollectionChange& change) {
    using Library::Collections::CollectionChangeAction;
    auto current = source_->Snapshot();
    switch (change.Action) {
    case CollectionChangeAction::Add: {
        const auto first = current.begin() + static_cast<std::ptrdiff_t>(change.NewStartingIndex);
        const std::ranges::subrange added(first, first + static_cast<std::ptrdiff_t>(change.NewItemCount));
        // Rows added at the end go in as one range; elsewhere they are inserted singly at rising
        // positions, so two rows added at 3 land at 3 and 4.
        if (change.NewStartingIndex == rows_.Count()) {
            rows_.AddRange(added);
        } else {
            std::size_t at = change.NewStartingIndex;
            for (const auto& row : added) rows_.Insert(at++, row);
        }
        break;
    }
    case CollectionChangeAction::Remove:
        // Each removal shifts the later rows down, so the index stays the same.
        for (std::size_t left = 0; left < change.OldItemCount; ++left) rows_.RemoveAt(change.OldStartingIndex);
        break;
    case CollectionChangeAction::Replace: rows_.SetAt(change.NewStartingIndex, current.at(change.NewStartingIndex)); break;
    case CollectionChangeAction::Move: rows_.Move(change.OldStartingIndex, change.NewStartingIndex); break;
    case CollectionChangeAction::Reset:
        // Compares row pointers and their order, not what the rows contain.
        if (current != snapshot_) Rebuild();
        return;
    }
    snapshot_ = std::move(current);
}

void SelectableRowsMirror::Rebuild() {
    rows_.Clear();
    snapshot_.clear();
    if (!source_) return;
    snapshot_ = source_->Snapshot();
    if (!snapshot_.empty()) rows_.AddRange(snapshot_);
}

void SelectableRowsMirror::Unsubscribe() {
    if (source_ && subscription_) source_->Unsubscribe(*subscription_);
    subscription_.reset();
}

}  // namespace Vantel::Controls::SwissEph
