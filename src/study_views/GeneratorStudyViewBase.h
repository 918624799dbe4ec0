#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Logging.h"
#include "records/Record.h"
#include "records/RecordFactories.h"
#include "records/RecordsExporterService.h"
#include "study_layouts/DataGridLayoutManager.h"
#include "study_views/IRecordsExportHost.h"
#include "study_views/MetricColumnState.h"
#include "study_views/StudyViewServices.h"

class QMimeData;

namespace Ulzo::FailureReporting {
class IOperationFailureReporter;
}
namespace Ulzo::StudyViewModels {
class EphemeridesStudyViewModel;
}

namespace Ulzo::StudyViews {

class RecordsDataGrid;

// The base of the study views: builds one column per record metric, keeps the
// columns' visibility in step with the metric selection and the reference
// plane, keeps the user's arrangement across rebuilds, applies, assigns and
// saves the column layout, drags records out as text and exports the visible
// columns. The records grid is the child named "RecordsDataGrid".
class GeneratorStudyViewBase : public QWidget, public StudyViews::IRecordsExportHost {
    Q_OBJECT
public:
    using RecordMetricType = Ulzo::Records::RecordMetricType;

    GeneratorStudyViewBase(const std::string& layoutName, const StudyViewServices& services, QWidget* parent = nullptr);

    // What the view was built with; its records grid takes the same.
    const StudyViewServices& Services() const { return services_; }
    ~GeneratorStudyViewBase() override;

    Ulzo::StudyLayouts::DataGridLayoutManager* DataGridLayoutManager() const { return dataGridLayoutManager_; }
    void SetDataGridLayoutManager(Ulzo::StudyLayouts::DataGridLayoutManager* manager) {
        dataGridLayoutManager_ = manager;
    }

    // The study the view shows; a null one leaves the view inert. Whoever
    // sets it keeps it alive while the view is bound.
    void setViewModel(Ulzo::StudyViewModels::EphemeridesStudyViewModel* study);

    // The study views call these when their grid is built and when it is shown.
    void RecordsDataGrid_OnInitialized();
    void RecordsDataGrid_OnLoaded();

    void ExportVisibleRecords() override;
    static std::vector<Ulzo::Records::ExportColumn> GetExportColumns(const RecordsDataGrid& grid);
    void OnExportButtonClick(RecordsDataGrid& grid);

    // Starts a drag with the records' text; replaced in tests.
    std::function<void(QMimeData* data)> StartDrag;

    // Attached to and detached from the window: the columns are built and the
    // study's events followed only in between.
    void AttachToVisualTree();
    void DetachFromVisualTree();

    void GenerateColumns();
    // The grid already shows the study's columns, by identifier and header.
    bool ShowsTheStudysColumns() const;
    void ApplyMetricVisibility();
    void ApplyStoredVisibility();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RecordsDataGrid* FindGrid() const;
    std::map<RecordMetricType, MetricColumnState> ReadMetricStates(
        const std::vector<Ulzo::Records::RecordMetric>& spec) const;
    bool IsAvailable(const Ulzo::Records::RecordMetric& entry) const;
    void WriteColumnVisibility(RecordsDataGrid& grid, int column, bool shown);
    void ConnectToStudy();
    void DisconnectFromStudy();
    void RegenerateColumnsKeepingArrangement(bool byHeader);
    void RewriteStoredLayout();
    void OnFirstViewModel();
    void OnDefaultLayoutRead(const Ulzo::StudyLayouts::DataGridLayout& layout);
    void Report(const char* message, const char* operation, std::exception_ptr error);
    void OnPointerPressed(const QPointF& viewportPoint, Qt::MouseButtons buttons);
    void OnPointerMoved(const QPointF& viewportPoint);

    StudyViewServices services_;
    std::unique_ptr<Ulzo::StudyLayouts::DataGridLayoutManager> layoutManager_;
    Ulzo::StudyLayouts::DataGridLayoutManager* dataGridLayoutManager_ = nullptr;
    std::map<RecordMetricType, MetricColumnState> lastMetricStates_;
    QPointer<Ulzo::StudyViewModels::EphemeridesStudyViewModel> study_;
    // Null once the study it listens to is gone, with its connections.
    QPointer<Ulzo::StudyViewModels::EphemeridesStudyViewModel> connectedStudy_;
    std::vector<QMetaObject::Connection> studyConnections_;
    bool viewModelSeen_ = false;
    bool attached_ = false;
    bool layoutWasEmpty_ = false;
    // The grid has been given its columns and layout once.
    bool gridArranged_ = false;
    QPointer<RecordsDataGrid> grid_;
    std::vector<Ulzo::Records::Record> pressedRecords_;
    QPointF pressPoint_;
    Core::Logger logger_;
    std::shared_ptr<FailureReporting::IOperationFailureReporter> failureReporter_;
};

}  // namespace Ulzo::StudyViews
