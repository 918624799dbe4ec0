#pragma once

#include <QAbstractListModel>
#include <QMetaType>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "presets/IPreset.h"
#include "presets/PresetBase.h"

namespace Ulzo::Presets {

// The presets of one kind as a list model: a row per preset, its name as the
// display text, whether it is the default, and the preset itself for the
// commands a menu entry runs. A preset that changes its name or default flag
// announces dataChanged of its rows for exactly that role.
class PresetListModelBase : public QAbstractListModel {
    Q_OBJECT

public:
    using PresetPtr = std::shared_ptr<Ulzo::Presets::IPreset>;
    enum Role { NameRole = Qt::UserRole + 1, IsDefaultRole, PresetRole };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    virtual PresetPtr PresetAt(std::size_t row) const = 0;
    virtual std::size_t Count() const = 0;

protected:
    using QAbstractListModel::QAbstractListModel;

    void Watch(PresetBase* preset);
    void Unwatch(PresetBase* preset);

private:
    void AnnounceChangeOf(const PresetBase* preset, const QList<int>& roles);
};

// The presets of kind T, in the order their manager keeps them. Changed on
// the thread that owns it; each change reaches the views as its row signals
// (a replacement as dataChanged of its row, a whole new list as a reset).
template <class T>
class PresetListModel final : public PresetListModelBase {
public:
    using Ptr = std::shared_ptr<T>;
    using List = std::vector<Ptr>;

    using PresetListModelBase::PresetListModelBase;

    PresetPtr PresetAt(std::size_t row) const override { return presets_[row]; }
    std::size_t Count() const override { return presets_.size(); }
    bool Empty() const { return presets_.empty(); }
    const Ptr& operator[](std::size_t row) const { return presets_[row]; }
    typename List::const_iterator begin() const { return presets_.begin(); }
    typename List::const_iterator end() const { return presets_.end(); }
    int IndexOf(const Ptr& preset) const {
        const auto found = std::find(presets_.begin(), presets_.end(), preset);
        return found == presets_.end() ? -1 : static_cast<int>(found - presets_.begin());
    }

    void Add(Ptr preset) {
        const int row = static_cast<int>(presets_.size());
        beginInsertRows({}, row, row);
        WatchPreset(preset);
        presets_.push_back(std::move(preset));
        endInsertRows();
    }

    void RemoveAt(std::size_t row) {
        const int at = static_cast<int>(row);
        beginRemoveRows({}, at, at);
        Ptr removed = std::move(presets_[row]);
        presets_.erase(presets_.begin() + static_cast<std::ptrdiff_t>(row));
        UnwatchUnlisted(removed);
        endRemoveRows();
    }

    void SetAt(std::size_t row, Ptr preset) {
        Ptr replaced = std::exchange(presets_[row], std::move(preset));
        UnwatchUnlisted(replaced);
        WatchPreset(presets_[row]);
        const QModelIndex changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed);
    }

    // One reset.
    void Assign(List presets) {
        beginResetModel();
        for (const Ptr& preset : presets_) UnwatchPreset(preset);
        presets_ = std::move(presets);
        for (const Ptr& preset : presets_) WatchPreset(preset);
        endResetModel();
    }

    void Clear() { Assign({}); }

private:
    static PresetBase* Observable(const Ptr& preset) { return dynamic_cast<PresetBase*>(preset.get()); }
    void WatchPreset(const Ptr& preset) {
        if (auto* observable = Observable(preset)) Watch(observable);
    }
    void UnwatchPreset(const Ptr& preset) {
        if (auto* observable = Observable(preset)) Unwatch(observable);
    }
    // A preset held by another row too stays heard.
    void UnwatchUnlisted(const Ptr& preset) {
        if (IndexOf(preset) < 0) UnwatchPreset(preset);
    }

    List presets_;
};

}  // namespace Ulzo::Presets

Q_DECLARE_METATYPE(Ulzo::Presets::PresetListModelBase::PresetPtr)
