#pragma once

#include <QAbstractItemModel>
#include <QObject>

namespace Ulzo::ObjectModel {

// Runs `changed` after every change of a model's rows or of their data, while
// `context` lives: for a reader that rebuilds whole from the model (a menu)
// rather than following each row.
template <class Changed>
void ConnectEveryChange(const QAbstractItemModel* model, const QObject* context, Changed changed) {
    QObject::connect(model, &QAbstractItemModel::modelReset, context, changed);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, context, changed);
    QObject::connect(model, &QAbstractItemModel::dataChanged, context, changed);
}

}  // namespace Ulzo::ObjectModel
