#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractTableModel>
#include <QFont>

#include "controls/Views/CollectionRowsModel.h"
#include "library/ObservableCollection.h"
#include "records/Record.h"

namespace Vantel {
struct Culture;
}

namespace Vantel::Controls::SwissEph {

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

// The records of a study as grid rows. Rows are read straight from the study's
// collection; appended batches arrive as inserted rows, so a run that reports
// its records in portions never makes the grid rebuild what it already shows.
class RecordsTableModel final : public Views::CollectionRowsModel<QAbstractTableModel> {
    Q_OBJECT
public:
    using Record = RecordGenerators::Records::Record;
    using RecordList = Library::Collections::ObservableCollection<Record>;

    enum Roles {
        // The cell's value for comparisons: the local date-time in 100 ns
        // ticks for "DateTime", the metric text otherwise.
        RawValueRole = Qt::UserRole + 1,
        // The column identifier, in headerData.
        IdentifierRole,
    };

    explicit RecordsTableModel(QObject* parent = nullptr);
    ~RecordsTableModel() override;

    // Shares the study's collection while it shows it, so the study and the
    // grid may be let go of in either order; null shows no rows.
    void SetItemsSource(std::shared_ptr<RecordList> records);
    RecordList* ItemsSource() const { return records_.get(); }
    const Record* RecordAt(int row) const;
    // A cell's text as rows are copied: dates in the current culture's
    // general form.
    std::string CellText(const Record& record, std::string_view columnId) const;

    int ColumnCountOf() const { return static_cast<int>(columns_.size()); }
    const RecordColumnDefinition& Column(int column) const { return columns_.at(static_cast<size_t>(column)); }
    RecordColumnDefinition& Column(int column) { return columns_.at(static_cast<size_t>(column)); }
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

signals:
    // After any change of the rows.
    void ItemsChanged();

private:
    void OnRowsChanged(const CollectionChange& change) override;

    std::shared_ptr<RecordList> records_;
    std::vector<RecordColumnDefinition> columns_;
    // Asked for every cell painted, so made once.
    QFont cellFont_;
    // The general date pattern, worked out again only when the current
    // culture changes.
    mutable std::shared_ptr<const Culture> patternCulture_;
    mutable std::string datePattern_;
};

}  // namespace Vantel::Controls::SwissEph
