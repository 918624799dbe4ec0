#include "study_views/EventsListColumnFit.h"

#include <QHeaderView>
#include <QTableView>

namespace Ulzo::StudyViews {

namespace {

// The rows a fit reads: enough to meet every form a column's texts take
// (a negative speed, a three-digit degree) without a stall on a long list.
constexpr int MeasuredRows = 200;

}  // namespace

EventsListColumnFit::EventsListColumnFit(QTableView& list) : QObject(&list), list_(list) {
    list_.horizontalHeader()->setStretchLastSection(false);
    list_.horizontalHeader()->setResizeContentsPrecision(MeasuredRows);
    FollowModel();
}

void EventsListColumnFit::FollowModel() {
    delete scope_;
    scope_ = new QObject(this);
    QAbstractItemModel* model = list_.model();
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, scope_, [this] { Fit(); });
        connect(model, &QAbstractItemModel::layoutChanged, scope_, [this] { Fit(); });
        // Rows past the first measured ones change nothing a fit would read.
        connect(model, &QAbstractItemModel::rowsInserted, scope_,
                [this, model](const QModelIndex&, int first, int last) {
                    if (model->rowCount() - (last - first + 1) < MeasuredRows) Fit();
                });
    }
    Fit();
}

void EventsListColumnFit::Fit() {
    const QAbstractItemModel* model = list_.model();
    if (!model) return;
    for (int column = 0; column < model->columnCount(); ++column) list_.resizeColumnToContents(column);
}

}  // namespace Ulzo::StudyViews
