// The records model a study's grid shows: what the grid reads of each cell,
// and the row signals each change of the records sends, under Qt's own
// model tester.
#include "study_viewmodels/RecordsTableModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "CollectionModelChanges.h"
#include "StudyViewModelTestSupport.h"

using Ulzo::StudyViewModels::RecordColumnDefinition;
using Ulzo::StudyViewModels::RecordsTableModel;
using Record = RecordsTableModel::Record;

namespace {

// Makes records numbered from first to first + count - 1. The number comes back as the text of the
// first metric, so a test can tell from a cell which record a row holds.
std::vector<Record> Made(int first, int count) {
    std::vector<Record> records;
    for (int i = first; i < first + count; ++i) records.push_back(StudyTest::ScriptedStudy::MakeRecord(i));
    return records;
}

// The identifier picks the cell of the record the column shows, here the metric at index 0, and
// the cell class is what the model turns into right alignment.
RecordColumnDefinition FirstMetric() {
    RecordColumnDefinition column;
    column.Identifier = "RecordMetrics[0]";
    column.Header = QStringLiteral("Sun Lon");
    column.CellClass = QStringLiteral("cellAlignRight");
    return column;
}

// The model is declared first because the tester and the log are built on it and must be destroyed
// before it. With the columns from SetUp, column 0 is the date and column 1 the first metric.
class RecordsTableModelTest : public testing::Test {
protected:
    void SetUp() override { model.AppendColumns({RecordColumnDefinition::DateTime(), FirstMetric()}); }

    RecordsTableModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
    collection_model_changes::SignalLog log{model};
};

}  // namespace

TEST_F(RecordsTableModelTest, EachBatchIsOneInsertionOfItsRowsAndAClearIsAReset) {
    using Signals = std::vector<std::string>;
    // Take hands over the signals since the last call and empties the log, so each expectation
    // covers just the step before it.
    model.AppendRecords(Made(0, 3));
    EXPECT_EQ(log.Take(), (Signals{"inserted 0-2"}));
    model.AppendRecords(Made(3, 2));
    EXPECT_EQ(log.Take(), (Signals{"inserted 3-4"})) << "a later batch inserts its own rows and touches none before";
    model.Add(StudyTest::ScriptedStudy::MakeRecord(5));
    EXPECT_EQ(log.Take(), (Signals{"inserted 5-5"}));
    // An empty batch has no first and last row to name, so the model must leave before it begins
    // an insertion.
    model.AppendRecords({});
    EXPECT_EQ(log.Take(), Signals{}) << "nothing arrived, nothing is announced";
    ASSERT_EQ(model.rowCount(), 6);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(model.index(row, 1).data().toString(), QString::number(row)) << row;
    model.ClearRecords();
    EXPECT_EQ(log.Take(), (Signals{"reset"}));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 2) << "the columns stay";
    model.ClearRecords();
    EXPECT_EQ(log.Take(), Signals{}) << "an empty list is not cleared again";
}

TEST_F(RecordsTableModelTest, CellsAndHeadersGiveWhatTheGridReads) {
    model.AppendRecords(Made(7, 1));
    const QModelIndex date = model.index(0, 0);
    const QModelIndex metric = model.index(0, 1);
    EXPECT_EQ(metric.data(Qt::DisplayRole).toString(), QStringLiteral("7"));
    EXPECT_EQ(metric.data(Qt::ToolTipRole).toString(), QStringLiteral("7"));
    EXPECT_EQ(metric.data(RecordsTableModel::RawValueRole).toString(), QStringLiteral("7"));
    // The raw value of a date is its tick count since the epoch, not the formatted text the cell
    // displays.
    EXPECT_EQ(date.data(RecordsTableModel::RawValueRole).toLongLong(),
              model[0].DateTime().time_since_epoch().count());
    EXPECT_EQ(date.data().toString().toStdString(), model.CellText(model[0], "DateTime"));
    EXPECT_EQ(metric.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignVCenter | Qt::AlignRight);
    EXPECT_EQ(date.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignVCenter | Qt::AlignLeft);
    EXPECT_FALSE(metric.data(Qt::FontRole).isValid()) << "the grid draws its cells in its own font";
    EXPECT_EQ(model.flags(metric), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Sun Lon"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, RecordsTableModel::IdentifierRole).toString(),
              QStringLiteral("RecordMetrics[0]"));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    // With one record, row 1 is the first past the end, and -1 is the row of an invalid index;
    // both give null instead of reading outside the list.
    EXPECT_EQ(model.RecordAt(1), nullptr);
    EXPECT_EQ(model.RecordAt(-1), nullptr);
}

TEST_F(RecordsTableModelTest, ColumnsComeAndGoAsColumnSignals) {
    // The spies are made after SetUp has added its two columns, so only the changes below are
    // counted.
    QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);
    model.AppendRecords(Made(0, 2));
    RecordColumnDefinition second = FirstMetric();
    second.Identifier = "RecordMetrics[1]";
    model.AppendColumns({second, second});
    ASSERT_EQ(inserted.count(), 1) << "several columns are one insertion";
    // Arguments 1 and 2 of the signal are the first and last new column: two columns were there,
    // so the new ones are 2 and 3.
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 3);
    model.RemoveColumnAt(1);
    // Column 9 does not exist; the call is ignored and sends no signal, which keeps the count of
    // removals at one.
    model.RemoveColumnAt(9);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(model.columnCount(), 3);
    // Four columns less the one at index 1 leave three, and the next one has moved up into its
    // place.
    EXPECT_EQ(model.Column(1).Identifier, "RecordMetrics[1]");
}
