#pragma once

#include <QObject>

class QTimer;

namespace Ulzo::ChartViews {
class ChartView;
}
namespace Ulzo::StudyViewModels {
class EphemeridesStudyViewModel;
}

namespace Ulzo::StudyKindViews {

// Joins a study to its Chart tab while the view shows it: the chart reads
// the study's records (again a moment after they stop arriving, and lets go
// of its series at once when they change), its readout shows the grid's
// own texts, and the reference lines go both ways. A child of the view;
// deleting it unbinds the chart.
class ChartTabBinding final : public QObject {
    Q_OBJECT
public:
    ChartTabBinding(Ulzo::ChartViews::ChartView& chart, Ulzo::StudyViewModels::EphemeridesStudyViewModel& study,
                    QObject* parent);
    ~ChartTabBinding() override;

private:
    void RecordsArriving();
    void ReadRecords();

    Ulzo::ChartViews::ChartView& chart_;
    Ulzo::StudyViewModels::EphemeridesStudyViewModel& study_;
    QTimer* settle_;
};

}  // namespace Ulzo::StudyKindViews
