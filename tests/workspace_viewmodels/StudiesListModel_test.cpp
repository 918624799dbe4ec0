/*
 * Checks that the list model of studies tells its views about changes through precise row signals,
 * and that it listens to a study for as long as the study is in the list. A log connected to the
 * model turns each signal into a short text. Tests change the model or rename a study, then take
 * the log and compare it with the expected texts. Taking empties the log, so each comparison
 * covers only what happened since the last one.
 */
#include "workspace_viewmodels/StudiesListModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <string>
#include <vector>

#include "records/Studies.h"

using Ulzo::WorkspaceViewModels::StudiesListModel;
using StudyPtr = StudiesListModel::StudyPtr;

namespace {

StudyPtr Study(const std::string& name) {
    auto study = std::make_shared<Ulzo::StudyViewModels::StudyViewModel>(std::make_shared<Ulzo::Records::Study>());
    study->SetName(name);
    return study;
}

// The row signals the model sent, as texts: "inserted 2-2", "removed 0-0",
// "moved 0-0 to 3", "changed 1-1 [0]" (with the roles named), "reset".
class SignalLog {
public:
    // The lambdas hold this log's address and copy span, which is local to the constructor.
    explicit SignalLog(QAbstractItemModel& model) {
        const auto span = [](const char* what, int first, int last) {
            return std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last);
        };
        QObject::connect(
            &model, &QAbstractItemModel::rowsInserted, &context_,
            [=, this](const QModelIndex&, int first, int last) { seen_.push_back(span("inserted", first, last)); });
        QObject::connect(
            &model, &QAbstractItemModel::rowsRemoved, &context_,
            [=, this](const QModelIndex&, int first, int last) { seen_.push_back(span("removed", first, last)); });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &context_,
                         [=, this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                             seen_.push_back(span("moved", first, last) + " to " + std::to_string(to));
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &context_,
                         [=, this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                             std::string named = " [";
                             // Roles are joined without a separator, so two or more would run
                             // together; the tests here expect one.
                             for (int role : roles) named += std::to_string(role);
                             seen_.push_back(span("changed", from.row(), to.row()) + named + "]");
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &context_, [this] { seen_.push_back("reset"); });
    }

    std::vector<std::string> Take() { return std::exchange(seen_, {}); }

private:
    // Receiver of the connections: when the log is destroyed they are cut, so a model that
    // outlives it does not call into a dead object.
    QObject context_;
    std::vector<std::string> seen_;
};

// Reads the names through index and display role, the way a view would, and not from the studies
// themselves.
std::vector<std::string> Names(const StudiesListModel& model) {
    std::vector<std::string> names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.push_back(model.data(model.index(row), Qt::DisplayRole).toString().toStdString());
    return names;
}

}  // namespace

TEST(StudiesListModelTest, EveryChangeOfTheStudiesArrivesAsItsOwnRowSignals) {
    StudiesListModel model({Study("a"), Study("b")});
    // Watches the model while the test changes it and logs breaches of Qt's model rules as
    // warnings.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    SignalLog log(model);

    const StudyPtr c = Study("c");
    model.Add(c);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"inserted 2-2"});
    EXPECT_EQ(model.data(model.index(2), StudiesListModel::StudyRole).value<StudyPtr>(), c);
    EXPECT_EQ(model.RowOf(c.get()), 2);

    // Down past two rows, then back up to the top: Qt names the row it goes before.
    model.Move(0, 2);
    // The second argument of Move is the row where the study ends up: "a" goes from row 0 to row
    // 2.
    EXPECT_EQ(Names(model), (std::vector<std::string>{"b", "c", "a"}));
    model.Move(2, 0);
    EXPECT_EQ(Names(model), (std::vector<std::string>{"a", "b", "c"}));
    // Qt counts the destination before the row is taken out. Going down from 0 to 2 is therefore
    // reported as 3, while going up from 2 to 0 stays 0.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"moved 0-0 to 3", "moved 2-2 to 0"}));

    model.RemoveAt(1);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"removed 1-1"});
    EXPECT_EQ(Names(model), (std::vector<std::string>{"a", "c"}));
    // Two rows are left, so 2 is the first index past the end: removal throws there, while StudyAt
    // answers null.
    EXPECT_THROW(model.RemoveAt(2), std::out_of_range);
    EXPECT_EQ(model.StudyAt(2), nullptr);

    model.Clear();
    // Clearing is one reset, with no removal signals for the rows.
    EXPECT_EQ(log.Take(), std::vector<std::string>{"reset"});
    EXPECT_TRUE(model.Empty());
}

TEST(StudiesListModelTest, ARenameChangesTheNamesOfItsRowsOnlyAndAStudyThatLeftIsNoLongerHeard) {
    const StudyPtr twice = Study("twice");
    // The same study sits in rows 1 and 3 on purpose.
    StudiesListModel model({Study("a"), twice, Study("b"), twice});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    SignalLog log(model);

    twice->SetName("Renamed");
    const std::string display = std::to_string(Qt::DisplayRole);
    // Two signals of one row each, not a span 1-3, which would also cover the unchanged row 2.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"changed 1-1 [" + display + "]", "changed 3-3 [" + display + "]"}));
    EXPECT_EQ(Names(model)[3], "Renamed");

    // Still in the list once: still heard.
    model.RemoveAt(1);
    // Drops the removal signal, so that only the rename is compared next.
    log.Take();
    twice->SetName("Again");
    // With row 1 removed, the remaining entry has moved from row 3 to row 2, and the signal must
    // name its present row.
    EXPECT_EQ(log.Take(), std::vector<std::string>{"changed 2-2 [" + display + "]"});

    // Keeps the study alive after its removal, so that it can still be renamed.
    const StudyPtr gone = model[0];
    model.RemoveAt(0);
    log.Take();
    gone->SetName("Gone");
    EXPECT_TRUE(log.Take().empty());
}
