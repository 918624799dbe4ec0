#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/Record.h"

namespace Ulzo::Core {
struct Culture;
}

namespace Ulzo::StudyViewModels {

// One column of the records grid. `Identifier` is the column's tag ("DateTime"
// or "RecordMetrics[n]"); the plane-gate state travels with the column so it
// survives moves and hides.
struct RecordColumnDefinition {
    std::string Identifier;
    QString Header;
    int MinWidth = 95;
    int MaxWidth = 125;
    QString CellClass = QStringLiteral("regularCell");
    // The metric can be shown under the study's reference plane.
    bool IsAvailable = true;
    // The visibility the user wants while it differs from the shown one.
    std::optional<bool> OverriddenVisibility;

    bool AlignsRight() const { return CellClass == QStringLiteral("cellAlignRight"); }
    static RecordColumnDefinition DateTime();
};

// The records a study shows, as rows, and the columns its grid shows of them.
// The study view model owns it and fills it on the UI thread: a batch of
// records is one insertion of exactly the new rows, so a run that hands its
// records over in portions never makes the grid rebuild what it already
// shows; a clear is a reset. A row is the record's shared reference, nothing
// more.
class RecordsTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using Record = Ulzo::Records::Record;

    enum Roles {
        // The cell's value for comparisons: the local date-time in 100 ns
        // ticks for "DateTime", the metric text otherwise.
        RawValueRole = Qt::UserRole + 1,
        // The column identifier, in headerData.
        IdentifierRole,
    };

    explicit RecordsTableModel(QObject* parent = nullptr);
    ~RecordsTableModel() override;

    // ---- rows --------------------------------------------------------------
    std::size_t Count() const { return records_.size(); }
    bool Empty() const { return records_.empty(); }
    const Record& operator[](std::size_t row) const { return records_[row]; }
    const Record* RecordAt(int row) const;
    // Every row as it stands: for the UI thread, until the rows next change.
    std::span<const Record> AllRecords() const { return records_; }
    // One insertion of them all; nothing is announced for none.
    void AppendRecords(std::span<const Record> records);
    void Add(const Record& record) { AppendRecords(std::span<const Record>(&record, 1)); }
    // Lets go of every row; a reset.
    void ClearRecords();
    // A cell's text as rows are copied: dates in the current culture's
    // general form.
    std::string CellText(const Record& record, std::string_view columnId) const;

    // ---- columns -----------------------------------------------------------
    int ColumnCountOf() const { return static_cast<int>(columns_.size()); }
    const RecordColumnDefinition& Column(int column) const { return columns_.at(static_cast<size_t>(column)); }
    RecordColumnDefinition& Column(int column) { return columns_.at(static_cast<size_t>(column)); }
    const std::vector<RecordColumnDefinition>& Columns() const { return columns_; }
    void AppendColumn(RecordColumnDefinition column);
    // One insertion for them all: the grid lays out and sizes its header
    // once instead of once per column.
    void AppendColumns(std::vector<RecordColumnDefinition> columns);
    void RemoveColumnAt(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The Date Time column's header tooltip: what its times are read in.
    void SetDateTimeToolTip(QString text);

signals:
    // After any change of the rows.
    void ItemsChanged();

private:
    std::vector<Record> records_;
    std::vector<RecordColumnDefinition> columns_;
    // The general date pattern, worked out again only when the current
    // culture changes.
    mutable std::shared_ptr<const Core::Culture> patternCulture_;
    mutable std::string datePattern_;
    QString dateTimeToolTip_;
};

}  // namespace Ulzo::StudyViewModels
