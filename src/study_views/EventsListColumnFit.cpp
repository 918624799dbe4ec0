#include "study_views/EventsListColumnFit.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "event_lists/EventsTableModel.h"

namespace Ulzo::StudyViews {

namespace {

// The rows a fit reads: enough to meet every form a column's texts take
// (a negative speed, a three-digit degree) without a stall on a long list.
constexpr int MeasuredRows = 200;

}  // namespace

EventsListColumnFit::EventsListColumnFit(QTableView& list) : QObject(&list), list_(list) {
    list_.horizontalHeader()->setStretchLastSection(false);
    list_.horizontalHeader()->setResizeContentsPrecision(MeasuredRows);
    // Rows scrolled to may hold texts the first rows did not (a station's
    // longer words, wider digits): columns widen to them, never narrow.
    connect(list_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { WidenToShownRows(); });
    FollowModel();
}

void EventsListColumnFit::WidenToShownRows() {
    const QAbstractItemModel* model = list_.model();
    if (!model) return;
    // The rows on screen alone: a scroll must stay cheap on any list.
    QHeaderView* rows = list_.verticalHeader();
    const int precision = rows->resizeContentsPrecision();
    rows->setResizeContentsPrecision(0);
    for (int column = 0; column < model->columnCount(); ++column) {
        const int width = list_.columnWidth(column);
        list_.resizeColumnToContents(column);
        if (list_.columnWidth(column) < width) list_.setColumnWidth(column, width);
    }
    rows->setResizeContentsPrecision(precision);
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
    // A span's dates lie far down a long list, past the rows a fit reads:
    // every date column is as wide as the first, whose dates it always reads.
    for (int column = 1; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal, EventLists::EventsTableModel::DateColumnRole).toBool())
            list_.setColumnWidth(column, std::max(list_.columnWidth(column), list_.columnWidth(0)));
    }
}

}  // namespace Ulzo::StudyViews
