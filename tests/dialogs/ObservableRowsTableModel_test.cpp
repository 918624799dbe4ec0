/*
 * A table model is laid over a shared collection of rows, and the signals it sends are compared as
 * short texts in a log. Changes come from two sides: the collection gains or loses rows, and a
 * single row announces a changed property. The model has to follow both and to stop listening to a
 * row once it has left the collection.
 */
#include "dialogs/Dialogs/SwissEph/ObservableRowsTableModel.h"

#include <gtest/gtest.h>

#include "CollectionModelChanges.h"
#include "dialogs/Dialogs/SwissEph/EditorRowCollection.h"
#include "dialogs/Dialogs/SwissEph/ObservableLocation.h"
#include "library/PerformantCollection.h"

using Vantel::Dialogs::SwissEph::ObservableRowsTableModel;
using Vantel::Dialogs::SwissEph::RowColumn;
using Vantel::Dialogs::SwissEph::ViewModels::ObservableLocation;
using Vantel::Library::Collections::PerformantCollection;
using RowPtr = std::shared_ptr<ObservableLocation>;

namespace {

// A column consists of a title, a reader, a writer that tells whether it took the value, and the
// row's signal that announces a change. Name accepts edits; Latitude refuses all of them, which
// makes it read-only.
std::vector<RowColumn<ObservableLocation>> NameAndLatitude() {
    return {{QStringLiteral("Name"),
             [](const ObservableLocation& row) { return QVariant(QString::fromStdString(row.Name())); },
             [](ObservableLocation& row, const QVariant& value) {
                 row.SetName(value.toString().toStdString());
                 return true;
             },
             &ObservableLocation::NameChanged},
            {QStringLiteral("Latitude"), [](const ObservableLocation& row) { return QVariant(row.Latitude()); },
             [](ObservableLocation&, const QVariant&) { return false; }, &ObservableLocation::LatitudeChanged}};
}

// Each call makes a new row, so a second row of the same number is not the one in the collection.
RowPtr Named(int n) {
    auto row = std::make_shared<ObservableLocation>();
    row->SetName("Place " + std::to_string(n));
    return row;
}

}  // namespace

TEST(ObservableRowsTableModelTest, EveryChangeOfTheRowsArrivesAsItsOwnRowSignals) {
    PerformantCollection<RowPtr> rows;
    ObservableRowsTableModel<ObservableLocation> model(nullptr, rows, NameAndLatitude());
    collection_model_changes::ExpectEveryChangeSignalled<RowPtr>(
        model, rows, {Named, [](const RowPtr& row) { return QString::fromStdString(row->Name()); }});
}

TEST(ObservableRowsTableModelTest, AnEditRedrawsItsRowOnlyAndARowThatLeftIsNoLongerHeard) {
    PerformantCollection<RowPtr> rows;
    rows.AddRange(std::vector<RowPtr>{Named(0), Named(1)});
    ObservableRowsTableModel<ObservableLocation> model(nullptr, rows, NameAndLatitude());
    collection_model_changes::SignalLog log(model);

    ASSERT_TRUE(model.setData(model.index(1, 0), QStringLiteral("Lyon"), Qt::EditRole));
    EXPECT_EQ(rows[1]->Name(), "Lyon");
    // One entry for row 1 alone: the edit is not reported twice, although both setData() and the
    // row's own signal are involved.
    EXPECT_EQ(log.Take(), std::vector<std::string>{"changed 1-1"});

    // This pointer keeps the row alive after its removal, so that it can still be changed.
    const RowPtr removed = rows[0];
    rows.RemoveAt(0);
    // Empties the log of the removal itself, leaving only what the later rename might add.
    log.Take();
    removed->SetName("Gone");
    EXPECT_TRUE(log.Take().empty());
}

TEST(ObservableRowsTableModelTest, DeletedRowsLeaveAsOneRemovalPerRunOfNeighbours) {
    Vantel::Dialogs::SwissEph::ViewModels::EditorRowCollection<RowPtr> rows;
    rows.AddRange(std::vector<RowPtr>{Named(0), Named(1), Named(2), Named(3), Named(4), Named(5)});
    ObservableRowsTableModel<ObservableLocation> model(nullptr, rows, NameAndLatitude());
    // Checks the model's signals for consistency as they arrive and reports problems as warnings,
    // not as test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    collection_model_changes::SignalLog log(model);

    // Rows 1, 3 and 4 are listed out of order; 3 and 4 are neighbours and leave together. The
    // later run goes first, so the index of the earlier one is still right. The new row is not in
    // the collection and is skipped.
    rows.RemoveRange({rows[4], rows[1], rows[3], Named(9)});
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"removed 3-4", "removed 1-1"}));
    ASSERT_EQ(model.rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(model.data(model.index(row, 0), Qt::DisplayRole).toString(),
                  QString::fromStdString(rows[static_cast<std::size_t>(row)]->Name()));
    // Places 0, 2 and 5 remain, so the last one has moved up from index 5 to 2.
    EXPECT_EQ(rows[2]->Name(), "Place 5");

    rows.RemoveRange({Named(9)});
    EXPECT_TRUE(log.Take().empty()) << "nothing listed is present, so nothing changed";
}
