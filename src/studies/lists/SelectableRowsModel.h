#pragma once

#include <QAbstractListModel>
#include <functional>
#include <memory>
#include <vector>

#include "library/ObservableCollection.h"
#include "library/INamedItem.h"

namespace Vantel::Controls::SwissEph {

// The item model of a check list over an observable collection of rows: body
// and metric rows (checkable) and group header rows (which fold, are never
// highlighted and never checked). It follows the collection change by change
// and each row's own property changes, so a check-state change never resets
// the view. The collection must outlive the model.
class SelectableRowsModel final : public QAbstractListModel {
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
    void Reload();
    void ResetAll();
    void Insert(std::size_t index, std::size_t count);
    void Remove(std::size_t index);
    void SubscribeRow(const RowPtr& row);
    void UnsubscribeRows();
    void OnRowChanged(const Library::Interfaces::INamedItem* row);

    Rows& source_;
    std::vector<RowPtr> rows_;
    std::vector<std::pair<RowPtr, Library::SubscriptionId>> rowSubscriptions_;
    Library::SubscriptionId sourceSubscription_ = 0;
    StyleClassesOf styleClassesOf_;
    bool isLocked_ = false;
};

}  // namespace Vantel::Controls::SwissEph
