#pragma once

#include <QAbstractListModel>
#include <memory>
#include <vector>

#include "library/INamedItem.h"

namespace Ulzo::StudySelection {

// The item model of a check list: body and metric rows, which take a tick,
// and the group headers of the grouped bodies list, which fold and are never
// ticked nor highlighted. It hears each shown row's own change signals and
// names only the roles a change touched, so a tick never resets the view.
class CheckListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using RowPtr = std::shared_ptr<Library::INamedItem>;

    enum Role {
        IsGroupRole = Qt::UserRole + 1,
        // Whether the row's check box takes input: not while the list is
        // locked, nor while the plane gate blocks a metric.
        IsRowEnabledRole,
        // A group header's automation id: its name without spaces, then "BodyGroup".
        AutomationIdRole,
        IsExpandedRole,
    };

    explicit CheckListModel(QObject* parent = nullptr);
    ~CheckListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Null outside the rows.
    RowPtr RowAt(int row) const;
    // -1 when the row is not shown.
    int IndexOf(const Library::INamedItem* row) const;
    const std::vector<RowPtr>& Rows() const { return rows_; }

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool isLocked);

    // Every row at once: an insertion into an empty list, a reset otherwise
    // (or nothing when both are empty).
    void SetRows(std::vector<RowPtr> rows);
    void AppendRows(const std::vector<RowPtr>& rows);

protected:
    void InsertRowsAt(int at, const std::vector<RowPtr>& rows);
    void RemoveRowsAt(int at, int count);

private:
    std::unique_ptr<QObject> Listen(const RowPtr& row);
    void EmitRowChanged(const QObject* row, const QList<int>& roles);

    std::vector<RowPtr> rows_;
    // The context of each row's connections, in the rows' order: dropping it
    // ends exactly that place's connections.
    std::vector<std::unique_ptr<QObject>> scopes_;
    bool isLocked_ = false;
};

}  // namespace Ulzo::StudySelection
