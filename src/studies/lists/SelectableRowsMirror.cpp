#include "SelectableRowsMirror.h"

namespace Vantel::Controls::SwissEph {

SelectableRowsMirror::~SelectableRowsMirror() { Unsubscribe(); }

void SelectableRowsMirror::Bind(std::shared_ptr<SelectableRowsSource> source) {
    Unsubscribe();
    source_ = std::move(source);
    if (source_)
        subscription_ = source_->Subscribe([this](const Library::Collections::CollectionChange&) {
            if (!MatchesSnapshot()) Rebuild();
        });
    Rebuild();
}

bool SelectableRowsMirror::MatchesSnapshot() const {
    if (!source_) return snapshot_.empty();
    return source_->Snapshot() == snapshot_;
}

void SelectableRowsMirror::Rebuild() {
    rows_.Clear();
    snapshot_.clear();
    if (!source_) return;
    for (const auto& row : source_->Snapshot()) {
        snapshot_.push_back(row);
        rows_.Add(row);
    }
}

void SelectableRowsMirror::Unsubscribe() {
    if (source_ && subscription_) source_->Unsubscribe(*subscription_);
    subscription_.reset();
}

}  // namespace Vantel::Controls::SwissEph
