#pragma once

#include <QAbstractListModel>
#include <functional>
#include <memory>
#include <vector>

#include "controls/Views/CollectionRowsModel.h"
#include "controls/Views/RowSignalWatch.h"
#include "library/INamedItem.h"
#include "library/ObservableCollection.h"

namespace Vantel::Controls::SwissEph {

// The item model of a check list over an observable collection of rows: body
// and metric rows (checkable) and group header rows (which fold, are never
// highlighted and never checked). It follows the collection change by change
// and each row's own change signals, so a check-state change never resets
// the view. The collection must outlive the model.
class SelectableRowsModel final : public Views::CollectionRowsModel<QAbstractListModel> {
    Q_OBJECT

public:
    using RowPtr = std::shared_ptr<Library::Interfaces::INamedItem>;
    using Rows = Library::Collections::ObservableCollection<RowPtr>;
    using StyleClassesOf = std::function<QString(const RowPtr& row)>;

    enum Role {
        IsGroupRole = Qt::UserRole + 1,
        // Whether the row's check box takes input: not while the owner is
        // locked, nor while the plane gate blocks a metric.
        IsRowEnabledRole,
        AutomationIdRole,
        StyleClassesRole,
    };

    explicit SelectableRowsModel(Rows& rows, QObject* parent = nullptr);
    ~SelectableRowsModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    RowPtr RowAt(int row) const;
    // -1 when the row is not shown.
    int IndexOf(const Library::Interfaces::INamedItem* row) const;
    void SetIsLocked(bool isLocked);
    void SetStyleClassesOf(StyleClassesOf styleClassesOf);
    // For state the rows do not announce (style classes).
    void RefreshRow(int row);

private:
    void OnRowsChanged(const CollectionChange& change) override;
    void OnRowChanged(const void* row);

    Rows& source_;
    Views::RowSignalWatch rowWatch_;
    StyleClassesOf styleClassesOf_;
    bool isLocked_ = false;
};

}  // namespace Vantel::Controls::SwissEph
