#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <functional>
#include <string>
#include <utility>
#include <vector>


// What an item model announced, for tests that check each change names only
// the rows and roles it touched.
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

}  // namespace collection_model_changes
