/*
 * Presents presets as a flat Qt list and turns their change signals into row updates. Rows are
 * read through Count and PresetAt on each request, so nothing is cached here, and Watch and
 * Unwatch decide which presets are listened to.
 */
#include "presets/PresetListModel.h"

namespace Ulzo::Presets {

int PresetListModelBase::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows; a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : static_cast<int>(Count());
}

QVariant PresetListModelBase::data(const QModelIndex& index, int role) const {
    // Also turns away an index whose row has since gone, so PresetAt is asked only for rows in
    // range.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const PresetPtr preset = PresetAt(static_cast<std::size_t>(index.row()));
    if (!preset) return {};
    switch (role) {
        case Qt::DisplayRole:
        case NameRole: return QString::fromStdString(preset->Name());
        case IsDefaultRole: return preset->IsDefault();
        case PresetRole: return QVariant::fromValue(preset);
        default: return {};
    }
}

QHash<int, QByteArray> PresetListModelBase::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(NameRole, "name");
    names.insert(IsDefaultRole, "isDefault");
    names.insert(PresetRole, "preset");
    return names;
}

void PresetListModelBase::Watch(PresetBase* preset) {
    // Once per preset, however many rows hold it.
    disconnect(preset, nullptr, this, nullptr);
    // With the model as context object, Qt drops the connection when either the preset or the
    // model is destroyed.
    connect(preset, &PresetBase::NameChanged, this,
            [this, preset] { AnnounceChangeOf(preset, {Qt::DisplayRole, NameRole}); });
    connect(preset, &PresetBase::IsDefaultChanged, this, [this, preset] { AnnounceChangeOf(preset, {IsDefaultRole}); });
}

// Ends listening for all rows of the preset at once, so one still held by another row must be
// watched again.
void PresetListModelBase::Unwatch(PresetBase* preset) { disconnect(preset, nullptr, this, nullptr); }

void PresetListModelBase::AnnounceChangeOf(const PresetBase* preset, const QList<int>& roles) {
    for (std::size_t row = 0; row < Count(); ++row) {
        // No early exit after a match, since the same preset may fill several rows; a null row
        // casts to null and doesn't match.
        if (dynamic_cast<const PresetBase*>(PresetAt(row).get()) != preset) continue;
        const QModelIndex changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed, roles);
    }
}

}  // namespace Ulzo::Presets
