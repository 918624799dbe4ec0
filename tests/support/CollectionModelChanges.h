#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "library/PerformantCollection.h"

// Checks that an item model over an observable collection turns every change
// of the collection into the matching row signals, while Qt's own model
// tester watches each signal (its complaints are Qt warnings, which fail the
// running test).
namespace collection_model_changes {

// The row signals a model sent, as texts a test compares: "inserted 3-4",
// "removed 2-2", "moved 0-0 to 4", "changed 1-1", "reset". Given a way to
// name roles, a change lists the roles it named: "changed 1-1 [check]".
class SignalLog {
public:
    explicit SignalLog(QAbstractItemModel& model, std::function<std::string(int role)> roleName = {}) {
        const auto span = [](const char* what, int first, int last) {
            return std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last);
        };
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &context_,
                         [this, span](const QModelIndex&, int first, int last) { seen_.push_back(span("inserted", first, last)); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &context_,
                         [this, span](const QModelIndex&, int first, int last) { seen_.push_back(span("removed", first, last)); });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &context_,
                         [this, span](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                             seen_.push_back(span("moved", first, last) + " to " + std::to_string(to));
                         });
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged, &context_,
            [this, span, roleName](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                std::string text = span("changed", from.row(), to.row());
                if (roleName) {
                    text += " [";
                    for (const int role : roles) text += roleName(role);
                    text += "]";
                }
                seen_.push_back(std::move(text));
            });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &context_, [this] { seen_.push_back("reset"); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, &context_, [this] { seen_.push_back("layout"); });
    }

    std::vector<std::string> Take() { return std::exchange(seen_, {}); }

private:
    QObject context_;
    std::vector<std::string> seen_;
};

// How a test makes its rows and reads them back: `Make(n)` gives the n-th of
// distinct items, `Shown(item)` the text the model shows for it in column 0.
template <class Item>
struct Rows {
    std::function<Item(int)> Make;
    std::function<QString(const Item&)> Shown;
    // A model that keeps its own copy of the rows may pass over a reset
    // that changed none of them.
    bool ResetsOnAnEmptyBatch = true;
};

// Drives `rows` (empty, shown by `model`) through each kind of change: two
// batches appended at once, an insert, a move down and up, a remove, a
// replace, an empty batch and a clear. After each, the model must have sent
// exactly the matching signals and show the collection's items in order.
template <class Item>
void ExpectEveryChangeSignalled(QAbstractItemModel& model, Vantel::Library::Collections::PerformantCollection<Item>& rows,
                                const Rows<Item>& items) {
    ASSERT_EQ(rows.Count(), 0u);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    SignalLog log(model);
    int made = 0;
    const auto batch = [&](int count) {
        std::vector<Item> taken;
        for (int i = 0; i < count; ++i) taken.push_back(items.Make(made++));
        return taken;
    };
    const auto expectShown = [&](const std::string& step) {
        ASSERT_EQ(model.rowCount(), static_cast<int>(rows.Count())) << step;
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(model.data(model.index(row, 0)).toString(), items.Shown(rows[static_cast<std::size_t>(row)]))
                << step << ", row " << row;
    };
    using Signals = std::vector<std::string>;

    rows.AddRange(batch(3));
    EXPECT_EQ(log.Take(), (Signals{"inserted 0-2"}));
    expectShown("first batch");
    rows.AddRange(batch(2));
    EXPECT_EQ(log.Take(), (Signals{"inserted 3-4"})) << "a later batch inserts its own rows and touches none before";
    expectShown("second batch");
    rows.Insert(1, items.Make(made++));
    EXPECT_EQ(log.Take(), (Signals{"inserted 1-1"}));
    expectShown("insert");
    rows.Move(0, 3);
    EXPECT_EQ(log.Take(), (Signals{"moved 0-0 to 4"}));
    expectShown("move down");
    rows.Move(4, 1);
    EXPECT_EQ(log.Take(), (Signals{"moved 4-4 to 1"}));
    expectShown("move up");
    rows.RemoveAt(2);
    EXPECT_EQ(log.Take(), (Signals{"removed 2-2"}));
    expectShown("remove");
    rows.SetAt(3, items.Make(made++));
    EXPECT_EQ(log.Take(), (Signals{"changed 3-3"}));
    expectShown("replace");
    rows.AddRange(std::vector<Item>{});
    EXPECT_EQ(log.Take(), items.ResetsOnAnEmptyBatch ? Signals{"reset"} : Signals{})
        << "an empty batch is announced as a reset";
    expectShown("empty batch");
    rows.Clear();
    EXPECT_EQ(log.Take(), (Signals{"reset"}));
    expectShown("clear");
}

}  // namespace collection_model_changes
