#pragma once

#include <QObject>
#include <cstddef>
#include <memory>
#include <vector>

#include "study_layouts/ColumnLayout.h"

namespace Ulzo::StudyLayouts {

// The entries of a column arrangement, in order. It says when they change,
// so the study holding them counts as edited.
class ColumnLayoutList final : public QObject {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<ColumnLayout>;

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t index) const { return entries_[index]; }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    void Add(Entry entry) {
        entries_.push_back(std::move(entry));
        emit Changed();
    }
    // Said even of an empty list: clearing is how a new arrangement starts.
    void Clear() {
        entries_.clear();
        emit Changed();
    }

signals:
    void Changed();

private:
    std::vector<Entry> entries_;
};

}  // namespace Ulzo::StudyLayouts
