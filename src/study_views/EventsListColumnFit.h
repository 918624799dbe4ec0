#pragma once

#include <QObject>

class QTableView;

namespace Ulzo::StudyViews {

// Keeps an events list's columns as wide as their texts: a Date Time whole,
// numbers beside their titles, and no column stretched over the spare width.
// Only the first rows are read, so a list of a million events fits at once;
// rows scrolled to later widen a column whose texts they outgrow.
class EventsListColumnFit final : public QObject {
    Q_OBJECT
public:
    explicit EventsListColumnFit(QTableView& list);

    // The list shows another model: its columns fit it, and follow its rows.
    void FollowModel();

private:
    void Fit();
    void WidenToShownRows();

    QTableView& list_;
    // The connections to the model shown, replaced when it is.
    QObject* scope_ = nullptr;
};

}  // namespace Ulzo::StudyViews
