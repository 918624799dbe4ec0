/*
 * Runs the table model over three columns of ObservableLocation rows and compares the signals it
 * emits, noted as short strings, with the ones a change should cause. One test adds and removes
 * rows; the other edits cells and then lets a row go. Both attach Qt's model tester in fatal mode,
 * so a breach of the item-model contract ends the run at once. Reading the log with Take() also
 * empties it, so an expectation sees only what was emitted since the last read.
 */
#include "editors/EditorRowsTableModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <string>
#include <utility>
#include <vector>

#include "editors/ObservableLocation.h"

using Ulzo::Editors::EditorRowsTableModel;
using Ulzo::Editors::ObservableLocation;
using Model = EditorRowsTableModel<ObservableLocation>;
using RowPtr = Model::RowPtr;

namespace {

// A typed name, a latitude the row may refuse, and a shown-only time zone.
Model::Columns Columns() {
    // A column is its header, a reader, a writer and the row signal that tells of a change. A null
    // writer makes the column read-only, as the time zone shows: setData() returns false there and
    // the editable flag is missing.
    return {{QStringLiteral("Name"),
             [](const ObservableLocation& row) { return QVariant(QString::fromStdString(row.Name())); },
             [](ObservableLocation& row, const QVariant& value) {
                 row.SetName(value.toString().toStdString());
                 return true;
             },
             &ObservableLocation::NameChanged},
            {QStringLiteral("Latitude"), [](const ObservableLocation& row) { return QVariant(row.Latitude()); },
             [](ObservableLocation& row, const QVariant& value) {
                 // The check comes before the setter, so a refused value leaves the row as it was
                 // and emits nothing. The false travels out through setData(), as with 95.0 in the
                 // second test.
                 if (!ObservableLocation::IsValidLatitude(value.toDouble())) return false;
                 row.SetLatitude(value.toDouble());
                 return true;
             },
             &ObservableLocation::LatitudeChanged},
            {QStringLiteral("Time Zone"),
             [](const ObservableLocation& row) { return QVariant(QString::fromStdString(row.TimeZoneId())); }, nullptr,
             &ObservableLocation::TimeZoneIdChanged}};
}

RowPtr Named(int n) {
    auto row = std::make_shared<ObservableLocation>();
    row->SetName("Place " + std::to_string(n));
    return row;
}

// Each row signal as text: "inserted 0-2", "removed 3-4", "changed 1,0-1,0 [0,2]".
class SignalLog {
public:
    // The lambdas capture this, so the connections are tied to context_ and end with the log. The
    // log must be created after any rows whose insertion it should not record.
    explicit SignalLog(Model& model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &context_,
                         [this](const QModelIndex&, int first, int last) { Note("inserted", first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &context_,
                         [this](const QModelIndex&, int first, int last) { Note("removed", first, last); });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &context_, [this] { entries_.push_back("reset"); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &context_,
                         [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                             std::string entry = "changed " + std::to_string(from.row()) + "," +
                                                 std::to_string(from.column()) + "-" + std::to_string(to.row()) + "," +
                                                 std::to_string(to.column()) + " [";
                             // An empty role list, with which Qt says that any role may have
                             // changed, would read "[]" and so fail a comparison that names the
                             // roles.
                             for (qsizetype i = 0; i < roles.size(); ++i)
                                 entry += (i > 0 ? "," : "") + std::to_string(roles[i]);
                             entries_.push_back(entry + "]");
                         });
    }
    std::vector<std::string> Take() { return std::exchange(entries_, {}); }

private:
    void Note(const char* what, int first, int last) {
        entries_.push_back(std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last));
    }
    // Receiver for the four connections. Being a QObject it also makes the log impossible to copy,
    // which keeps the captured this valid.
    QObject context_;
    std::vector<std::string> entries_;
};

using Log = std::vector<std::string>;

}  // namespace

TEST(EditorRowsTableModelTest, ABatchIsOneInsertionAndDeletedRowsLeaveOneRunAtATime) {
    Model model(Columns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    SignalLog log(model);

    // Five rows in one call must give a single signal, 0-4; the single Add() then lands behind
    // them at 5.
    model.AddRange({Named(0), Named(1), Named(2), Named(3), Named(4)});
    model.Add(Named(5));
    EXPECT_EQ(log.Take(), (Log{"inserted 0-4", "inserted 5-5"}));
    EXPECT_EQ(model.index(5, 0).data().toString(), "Place 5");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Latitude");

    // The list is out of order and holds a stranger, which is passed over. Rows 4, 1 and 3 form
    // the runs 3-4 and 1-1. The higher run goes first, so the lower one keeps its row number.
    // Places 0, 2 and 5 are left, hence "Place 5" at row 2.
    model.RemoveRange({model[4], model[1], model[3], Named(9)});
    EXPECT_EQ(log.Take(), (Log{"removed 3-4", "removed 1-1"}));
    ASSERT_EQ(model.rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(model.index(row, 0).data().toString(),
                  QString::fromStdString(model[static_cast<std::size_t>(row)]->Name()));
    EXPECT_EQ(model[2]->Name(), "Place 5");
    model.RemoveRange({Named(9)});
    EXPECT_TRUE(log.Take().empty()) << "nothing listed is present, so nothing changed";
}

TEST(EditorRowsTableModelTest, AnEditChangesItsCellsForTheDisplayAndEditRolesAndALeftRowIsNoLongerHeard) {
    Model model(Columns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.AddRange({Named(0), Named(1)});
    SignalLog log(model);
    // Both roles show the same value, so an edit must announce both; the suffix comes out as "
    // [0,2]".
    const std::string roles = " [" + std::to_string(Qt::DisplayRole) + "," + std::to_string(Qt::EditRole) + "]";

    // The write goes to the row itself. Exactly one entry in the log shows that the change is not
    // announced twice, once for the edit and once for the row's own signal.
    ASSERT_TRUE(model.setData(model.index(1, 0), QStringLiteral("Lyon")));
    EXPECT_EQ(model[1]->Name(), "Lyon");
    EXPECT_EQ(log.Take(), Log{"changed 1,0-1,0" + roles});

    // The latitude brings its time zone along: two cells of the row change.
    ASSERT_TRUE(model.setData(model.index(0, 1), 45.75));
    EXPECT_EQ(log.Take(), (Log{"changed 0,1-0,1" + roles, "changed 0,2-0,2" + roles}));
    EXPECT_FALSE(model.setData(model.index(0, 1), 95.0)) << "the row refuses it";
    EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("Europe/Paris")));
    EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable) << "worked out, not typed";
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(log.Take().empty());

    // This pointer keeps the row alive after the model has dropped it, so the rename below still
    // reaches a living object.
    const RowPtr removed = model[0];
    model.RemoveRange({removed});
    // Throws away the "removed 0-0" entry; otherwise the check after the rename would find it and
    // fail.
    log.Take();
    removed->SetName("Gone");
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(model.IndexOf(removed), -1);
}
