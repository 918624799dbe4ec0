/*
 * Binds a study's metrics to columns of a records grid and keeps their visibility, order and
 * stored layout in step with that study while the view is attached. Setting a study and showing
 * the view both lead to ConnectToStudy, whose handlers rebuild columns or recompute visibility and
 * may then save the layout. Metric columns carry an identifier composed from the metric's position
 * in the spec, and later passes parse it back to find the metric. lastMetricStates_ holds what
 * visibility was last computed from, so a selection change touches only the metric types it
 * altered. Dragging needs grid_, which RecordsDataGrid_OnLoaded sets; column work looks the grid
 * up by name instead.
 */
#include "study_views/GeneratorStudyViewBase.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <cmath>

#include "controls/DataGridColumnOrder.h"
#include "records/RecordColumnIds.h"
#include "services/AppDataService.h"
#include "study_layouts/DefaultGridLayoutFiles.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_views/RecordColumnArrangement.h"
#include "study_views/RecordColumnPlaneGate.h"
#include "study_views/RecordsDataGrid.h"

namespace Ulzo::StudyViews {

using Ulzo::Records::RecordColumnIds;
using Ulzo::Records::RecordMetric;
using Ulzo::Records::RecordMetricType;

namespace {

constexpr const char* ViewLoggerCategory = "Vantel.Controls.SwissEph.GeneratorStudyViewBase";
constexpr const char* ManagerLoggerCategory = "Vantel.Controls.SwissEph.Services.DataGridLayoutManager";
// A press becomes a drag once the pointer has left this distance behind.
constexpr double DragThreshold = 4.0;

struct ColumnWidths {
    int Min;
    int Max;
};

// What a column's widest cell needs: a sign position and ΔT are short, a
// Julian day and an ISO instant long.
ColumnWidths WidthsOf(RecordMetricType type) {
    switch (type) {
        case RecordMetricType::SignCoordinate:
            return {80, 100};
        case RecordMetricType::DeltaT:
            return {80, 110};
        case RecordMetricType::JulianDay:
            return {120, 150};
        case RecordMetricType::UtcIso:
            return {170, 190};
        default:
            return {95, 125};
    }
}

// The grid column of each metric of a study's record spec, in spec order.
std::vector<Ulzo::StudyViewModels::RecordColumnDefinition> MetricColumns(const std::vector<RecordMetric>& spec) {
    std::vector<Ulzo::StudyViewModels::RecordColumnDefinition> columns;
    columns.reserve(spec.size());
    for (std::size_t i = 0; i < spec.size(); ++i) {
        const bool isSign = spec[i].Type == RecordMetricType::SignCoordinate;
        const ColumnWidths widths = WidthsOf(spec[i].Type);
        Ulzo::StudyViewModels::RecordColumnDefinition& column = columns.emplace_back();
        // The identifier encodes only the position in the spec, so after a spec change the same
        // identifier can stand for another metric. Rebuilds that cross such a change match columns
        // by header.
        column.Identifier = RecordColumnIds::Compose(static_cast<int>(i));
        column.Header = QString::fromStdString(spec[i].Header);
        column.MinWidth = widths.Min;
        column.MaxWidth = widths.Max;
        column.CellClass = isSign ? QStringLiteral("regularCell") : QStringLiteral("cellAlignRight");
    }
    return columns;
}

// Over the files read off the UI thread when the view has them, so the
// manager reads nothing itself.
std::unique_ptr<Ulzo::StudyLayouts::DataGridLayoutManager> CreateManager(const std::string& layoutName,
                                                                         const StudyViewServices& services) {
    auto logger = Core::GetLogger(ManagerLoggerCategory);
    // The manager gets the data service only when no shared default layouts exist. Otherwise it
    // starts without a default and receives one through AdoptDefaultLayout.
    std::unique_ptr<Ulzo::StudyLayouts::DataGridLayoutManager> manager =
        services.AppData && !services.DefaultLayouts
            ? std::make_unique<Ulzo::StudyLayouts::DataGridLayoutManager>(layoutName, *services.AppData, logger)
            : std::make_unique<Ulzo::StudyLayouts::DataGridLayoutManager>(layoutName, nullptr);
    // For a records grid the manager is told the preferred visibility, which can differ from what
    // is on screen while the plane gate withholds a column. Other grids report their plain
    // visibility.
    manager->VisibilityReader = [](const Ulzo::StudyLayouts::ILayoutGrid& grid, std::size_t column) {
        const auto* records = dynamic_cast<const RecordsDataGridBase*>(&grid);
        return records ? RecordColumnPlaneGate::ReadPreferredVisibility(*records, column) : grid.IsColumnVisible(column);
    };
    manager->FirstColumnIdentifier = std::string(RecordColumnIds::DateTime);
    return manager;
}

}  // namespace

GeneratorStudyViewBase::GeneratorStudyViewBase(const std::string& layoutName, const StudyViewServices& services,
                                               QWidget* parent)
    : QWidget(parent),
      services_(services),
      layoutManager_(CreateManager(layoutName, services)),
      logger_(Core::GetLogger(ViewLoggerCategory)) {
    // This pointer does not own its target and can be redirected through SetDataGridLayoutManager.
    // Applying and saving layouts go through it, while adopting and assigning defaults stay with
    // layoutManager_.
    dataGridLayoutManager_ = layoutManager_.get();
    failureReporter_ = services_.FailureReporterOrOwn(logger_);
    // Usually read already, and then taken at once.
    if (services_.DefaultLayouts)
        services_.DefaultLayouts->Request(layoutName, this,
                                          [this](const Ulzo::StudyLayouts::DefaultGridLayoutFiles::Layout* layout) {
                                              // A null layout leaves the manager as it is. When
                                              // this runs during construction study_ is still
                                              // null, so the layout is only adopted and waits for
                                              // the first study.
                                              if (layout) OnDefaultLayoutRead(*layout);
                                          });
    // QDrag takes ownership of the data, and exec returns once the drag has ended. A replacement
    // for this function receives the same raw pointer and must free it, because OnPointerMoved
    // does not.
    StartDrag = [this](QMimeData* data) {
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    };
}

// Detaching here happens before QWidget's destructor deletes the children, so the event filter and
// the records are taken off a grid that still exists. A grid deleted earlier has already turned
// grid_ null.
GeneratorStudyViewBase::~GeneratorStudyViewBase() { DetachFromVisualTree(); }

// Works before or after the first show: an unattached view only stores the study, and
// AttachToVisualTree connects to it later. No columns are built here; attaching or
// RecordsDataGrid_OnInitialized does that.
void GeneratorStudyViewBase::setViewModel(Ulzo::StudyViewModels::EphemeridesStudyViewModel* study) {
    study_ = study;
    if (!viewModelSeen_) {
        viewModelSeen_ = true;
        OnFirstViewModel();
    }
    if (attached_) ConnectToStudy();
}

void GeneratorStudyViewBase::OnFirstViewModel() {
    if (!study_) return;
    const auto layout = study_->DataGridLayout();
    // A layout with at least one entry is the study's own and must not be overwritten by the
    // default. An empty one counts as none.
    if (layout && layout->ColumnLayouts().Count() > 0) return;
    try {
        layoutManager_->AssignDefaultLayout(*study_);
    } catch (const std::exception&) {
        Report("An error occurred while assigning the default data grid layout.",
               "assigning the default records data grid layout", std::current_exception());
    }
}

// A default that arrives after the study came is taken as it would have
// been at once: the study gets it when it has no layout of its own, and a
// grid already arranged is arranged again.
void GeneratorStudyViewBase::OnDefaultLayoutRead(const Ulzo::StudyLayouts::DefaultGridLayoutFiles::Layout& layout) {
    // Adopted before the study is checked, so a default that arrives first is ready when
    // OnFirstViewModel assigns it.
    layoutManager_->AdoptDefaultLayout(layout);
    if (!study_) return;
    const auto own = study_->DataGridLayout();
    if (own && own->ColumnLayouts().Count() > 0) return;
    OnFirstViewModel();
    // A grid not yet arranged needs nothing now, since its own initialization will apply the
    // layout just assigned.
    if (gridArranged_) RecordsDataGrid_OnInitialized();
}

void GeneratorStudyViewBase::Report(const char* message, const char* operation, std::exception_ptr error) {
    if (failureReporter_) failureReporter_->ReportMessageAsync(message, operation, services_.Owner.MainWindow(), error);
}

// Looked up anew on each call, because the child may be created after the view. Null means there
// is no grid yet, and callers then do nothing or report no match.
RecordsDataGrid* GeneratorStudyViewBase::FindGrid() const {
    return findChild<RecordsDataGrid*>(QStringLiteral("RecordsDataGrid"));
}

void GeneratorStudyViewBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events repeat whenever the view reappears, and hiding does not detach, so the flag
    // limits this work to the first show after construction or a detach.
    if (!attached_) AttachToVisualTree();
}

void GeneratorStudyViewBase::AttachToVisualTree() {
    attached_ = true;
    // Built with the view, the columns are usually the study's already;
    // made again they would cost the grid a second layout and header
    // measuring as the view first shows.
    if (study_ && !ShowsTheStudysColumns()) GenerateColumns();
    ConnectToStudy();
}

void GeneratorStudyViewBase::DetachFromVisualTree() {
    // The grid can be loaded without the view ever having been shown, so a set grid_ alone is
    // enough reason to clean up.
    if (!attached_ && !grid_) return;
    attached_ = false;
    DisconnectFromStudy();
    if (grid_) {
        grid_->viewport()->removeEventFilter(this);
        grid_->SetRecords(nullptr);
        grid_ = nullptr;
    }
    // With the study dropped, showing the view again builds and follows nothing until setViewModel
    // supplies one.
    study_ = nullptr;
}

void GeneratorStudyViewBase::ConnectToStudy() {
    // Both setViewModel and AttachToVisualTree come here. Connecting the same study twice would
    // run every handler twice per signal.
    if (study_ == connectedStudy_) return;
    DisconnectFromStudy();
    if (!study_) return;
    using Study = Ulzo::StudyViewModels::EphemeridesStudyViewModel;
    Study* study = study_;
    // The handlers keep the raw study pointer, which holds because Qt removes the connections when
    // the sender is destroyed. A plane change matches old and new columns by identifier and saves
    // nothing. A record column change matches by header, since a metric that moves from index 2 to
    // 1 gets a different identifier.
    studyConnections_ = {
        connect(study, &Study::ReferencePlaneChanged, this, [this] { RegenerateColumnsKeepingArrangement(false); }),
        connect(study, &Study::RecordColumnsChanged, this,
                [this, study] {
                    // A locked study keeps both its present columns and its stored layout.
                    if (study->IsLocked()) return;
                    RegenerateColumnsKeepingArrangement(true);
                    // Must follow the rebuild: the stored entries are keyed by identifier, and
                    // those may now belong to other metrics.
                    RewriteStoredLayout();
                }),
        connect(study, &Study::MetricSelectionsChanged, this,
                [this, study] {
                    // Changes raised while the plane gate is being applied are not the user's
                    // selection, so they must not be written into the stored layout.
                    if (study->IsApplyingMetricPlaneGate()) return;
                    ApplyMetricVisibility();
                    RewriteStoredLayout();
                }),
    };
    connectedStudy_ = study;
}

// Only the base's own: the view deriving from it follows the same study
// through connections of its own.
void GeneratorStudyViewBase::DisconnectFromStudy() {
    // Disconnecting a connection whose sender is already gone merely returns false, so old handles
    // need no check.
    for (const auto& connection : studyConnections_) disconnect(connection);
    studyConnections_.clear();
    connectedStudy_ = nullptr;
}

std::map<RecordMetricType, MetricColumnState> GeneratorStudyViewBase::ReadMetricStates(
    const std::vector<RecordMetric>& spec) const {
    // States are kept per metric type, not per column, so all columns of one type share an entry.
    // The study is dereferenced unchecked; callers must have made sure it is set.
    std::map<RecordMetricType, MetricColumnState> states;
    for (const auto& entry : spec)
        if (!states.contains(entry.Type))
            states[entry.Type] = {study_->IsMetricTypeChosen(entry.Type), study_->IsMetricTypeSelected(entry.Type)};
    return states;
}

// Zodiac signs divide the ecliptic, so sign positions have no meaning in another reference plane.
// Other metric types are available in every plane. Needs a non-null study.
bool GeneratorStudyViewBase::IsAvailable(const RecordMetric& entry) const {
    return !(entry.Type == RecordMetricType::SignCoordinate &&
             study_->ReferencePlane() != EphemerisEngine::ReferencePlane::Ecliptic);
}

void GeneratorStudyViewBase::WriteColumnVisibility(RecordsDataGrid& grid, int column, bool shown) {
    const auto index = static_cast<std::size_t>(column);
    // A column already in the wanted state is not touched. Of the exceptions a write may raise,
    // only std::logic_error and its subclasses are absorbed; others reach the caller.
    if (grid.IsColumnVisible(index) == shown) return;
    try {
        grid.SetColumnVisible(index, shown);
    } catch (const std::logic_error&) {
        // Out of range or a refused argument: the other columns still get theirs.
        logger_.Log(Core::LogLevel::Debug, nullptr,
                    "The data grid faulted applying visibility to column {Column}; continuing so the remaining columns "
                    "are not left with stale visibility",
                    grid.ColumnHeader(column).toStdString());
    }
}

// Walks the grid columns against the spec, stepping over the date-time column. A spec of three
// metrics and a grid with only two metric columns ends with metric at 2, so the answer is false.
// Headers are compared too, because identifiers alone would match for a different set of the same
// size.
bool GeneratorStudyViewBase::ShowsTheStudysColumns() const {
    auto* grid = FindGrid();
    if (!grid || !study_) return false;
    const auto& records = grid->Records();
    const auto wanted = MetricColumns(study_->RecordMetricSpec());
    std::size_t metric = 0;
    for (int column = 0; column < records.columnCount(); ++column) {
        const auto& shown = records.Column(column);
        if (shown.Identifier == RecordColumnIds::DateTime) continue;
        if (metric >= wanted.size() || shown.Identifier != wanted[metric].Identifier ||
            shown.Header != wanted[metric].Header)
            return false;
        ++metric;
    }
    return metric == wanted.size();
}

// Discards the metric columns with their order and visibility; RegenerateColumnsKeepingArrangement
// wraps this call where those must survive.
void GeneratorStudyViewBase::GenerateColumns() {
    auto* grid = FindGrid();
    if (!grid || !study_) return;
    auto& records = grid->Records();
    // Going backwards keeps the indexes still to be visited valid as columns are removed.
    for (int column = records.columnCount() - 1; column >= 0; --column)
        if (records.Column(column).Identifier != RecordColumnIds::DateTime) records.RemoveColumnAt(column);
    const auto spec = study_->RecordMetricSpec();
    const auto states = ReadMetricStates(spec);
    // Taken after the removal and before the append: with only the date-time column left it is 1,
    // and metric i lands in column 1 + i.
    const auto first = static_cast<std::size_t>(records.columnCount());
    records.AppendColumns(MetricColumns(spec));
    for (std::size_t i = 0; i < spec.size(); ++i) {
        const auto& state = states.at(spec[i].Type);
        grid->SetColumnVisible(first + i, RecordColumnPlaneGate::Resolve(*grid, first + i, IsAvailable(spec[i]),
                                                                        state.IsChosen, state.IsSelected));
    }
    // Becomes the baseline that ApplyMetricVisibility compares with, so its next run skips types
    // whose state has not moved.
    lastMetricStates_ = states;
}

void GeneratorStudyViewBase::ApplyMetricVisibility() {
    auto* grid = FindGrid();
    if (!grid || !study_) return;
    const auto spec = study_->RecordMetricSpec();
    const auto states = ReadMetricStates(spec);
    for (std::size_t column = 0; column < grid->ColumnCount(); ++column) {
        int index = 0;
        const auto id = grid->ColumnIdentifier(column);
        // Columns without an identifier, those that are not metrics, and indexes beyond the
        // current spec are passed over.
        if (!id || !RecordColumnIds::TryParseMetricIndex(*id, index) || index >= static_cast<int>(spec.size())) continue;
        const auto& entry = spec[static_cast<std::size_t>(index)];
        const auto& state = states.at(entry.Type);
        const auto last = lastMetricStates_.find(entry.Type);
        // Skipping unchanged types protects what was set by hand: a column hidden by the user
        // stays hidden when another metric type is switched.
        if (last != lastMetricStates_.end() && last->second == state) continue;
        WriteColumnVisibility(*grid, static_cast<int>(column),
                              RecordColumnPlaneGate::Resolve(*grid, column, IsAvailable(entry), state.IsChosen, state.IsSelected));
    }
    lastMetricStates_ = states;
}

// Expects ApplyLayout to have run, so that the grid's visibility is the stored one, and reconciles
// it with the current metric selection.
void GeneratorStudyViewBase::ApplyStoredVisibility() {
    auto* grid = FindGrid();
    if (!grid || !study_) return;
    const auto spec = study_->RecordMetricSpec();
    const auto states = ReadMetricStates(spec);
    std::vector<std::string> stored;
    if (const auto layout = study_->DataGridLayout())
        for (const auto& entry : layout->ColumnLayouts())
            if (entry && entry->Identifier()) stored.push_back(*entry->Identifier());
    for (std::size_t column = 0; column < grid->ColumnCount(); ++column) {
        int index = 0;
        const auto id = grid->ColumnIdentifier(column);
        if (!id || !RecordColumnIds::TryParseMetricIndex(*id, index) || index >= static_cast<int>(spec.size())) continue;
        // A column the stored layout does not mention keeps the visibility GenerateColumns gave
        // it.
        if (std::find(stored.begin(), stored.end(), *id) == stored.end()) continue;
        const auto& entry = spec[static_cast<std::size_t>(index)];
        const auto& state = states.at(entry.Type);
        // With stored visible, chosen true and selected false, the column follows the selection
        // and is hidden. With stored hidden and chosen true the two disagree, which marks a
        // setting by hand, so it stays hidden.
        const bool storedVisible = grid->IsColumnVisible(column);
        // A column left as the metric choice says follows the selection; one
        // set by hand keeps what was stored.
        const bool shown = storedVisible == state.IsChosen ? state.IsSelected : storedVisible;
        // The stored visibility is passed where other callers pass the metric choice, so a setting
        // by hand counts as the preference.
        WriteColumnVisibility(*grid, static_cast<int>(column),
                              RecordColumnPlaneGate::Resolve(*grid, column, IsAvailable(entry), storedVisible, shown));
    }
}

void GeneratorStudyViewBase::RecordsDataGrid_OnInitialized() {
    auto* grid = FindGrid();
    if (!grid || !study_) return;
    const auto layout = study_->DataGridLayout();
    // Read before ApplyLayout runs, so the branch below depends on the study as it came.
    layoutWasEmpty_ = !layout || layout->ColumnLayouts().Count() == 0;
    gridArranged_ = true;
    // The columns have to exist before a layout can be applied to them.
    GenerateColumns();
    try {
        if (dataGridLayoutManager_) dataGridLayoutManager_->ApplyLayout(*study_, *grid);
        if (!layoutWasEmpty_) {
            ApplyStoredVisibility();
        } else {
            // GenerateColumns has just recorded these same states, so without clearing them every
            // type would look unchanged and the pass after ApplyLayout would do nothing.
            lastMetricStates_.clear();
            ApplyMetricVisibility();
        }
    } catch (const std::exception&) {
        Report("An error occurred while applying the events data grid layout.", "applying the records data grid layout",
               std::current_exception());
    }
}

void GeneratorStudyViewBase::RecordsDataGrid_OnLoaded() {
    auto* grid = FindGrid();
    // A repeated load of the same grid is ignored, so the filter and callbacks are installed once
    // per grid.
    if (!grid || !study_ || grid_ == grid) return;
    grid_ = grid;
    grid->viewport()->installEventFilter(this);
    // The grid stores these callbacks and may call them after the view is gone; QPointer then
    // reads null and the call has no effect.
    grid->SetExportInstead([view = QPointer<GeneratorStudyViewBase>(this)] {
        if (view) view->ExportVisibleRecords();
    });
    grid->SetCopyPreamble([view = QPointer<GeneratorStudyViewBase>(this)](bool markdown) {
        return view && view->study_ ? view->study_->CopiedRecordsPreamble(markdown) : std::string();
    });
}

void GeneratorStudyViewBase::RegenerateColumnsKeepingArrangement(bool byHeader) {
    auto* grid = FindGrid();
    const auto layout = study_ ? study_->DataGridLayout() : nullptr;
    // Without stored entries there is no arrangement to carry over, and the columns keep their
    // freshly generated order and visibility.
    if (grid && layout && layout->ColumnLayouts().Count() > 0) {
        RecordColumnArrangement::KeepAcross(
            *grid, byHeader ? RecordColumnArrangement::Key(&RecordColumnArrangement::ByHeader)
                            : RecordColumnArrangement::Key(&RecordColumnArrangement::ByIdentifier),
            [this] { GenerateColumns(); },
            [this](RecordsDataGridBase& g, int column, bool shown) {
                // The downcast holds because KeepAcross hands back the very grid it was given,
                // which FindGrid returned as a RecordsDataGrid.
                WriteColumnVisibility(static_cast<RecordsDataGrid&>(g), column, shown);
            });
    } else {
        GenerateColumns();
    }
}

void GeneratorStudyViewBase::RewriteStoredLayout() {
    auto* grid = FindGrid();
    const auto layout = study_ ? study_->DataGridLayout() : nullptr;
    // Only a study that already has layout entries is saved to; a change of selection alone does
    // not create a layout.
    if (grid && layout && layout->ColumnLayouts().Count() > 0 && dataGridLayoutManager_)
        dataGridLayoutManager_->SaveLayout(*grid, *study_);
}

// Lists visible columns from left to right. DisplayIndex is the grid's own position, so hidden
// columns leave gaps: with the middle of three hidden, the indexes are 0 and 2.
std::vector<Ulzo::Records::ExportColumn> GeneratorStudyViewBase::GetExportColumns(const RecordsDataGrid& grid) {
    std::vector<Ulzo::Records::ExportColumn> columns;
    for (int column : Controls::DataGridColumnOrder::VisibleInDisplayOrder(grid)) {
        Ulzo::Records::ExportColumn exportColumn;
        exportColumn.Id = grid.ColumnIdentifier(static_cast<std::size_t>(column)).value_or("");
        exportColumn.Header = grid.ColumnHeader(column).toStdString();
        exportColumn.DisplayIndex = grid.ColumnDisplayIndex(static_cast<std::size_t>(column));
        columns.push_back(std::move(exportColumn));
    }
    return columns;
}

void GeneratorStudyViewBase::OnExportButtonClick(RecordsDataGrid& grid) {
    if (study_) study_->ExportToCsvCmd().Execute(GetExportColumns(grid));
}

void GeneratorStudyViewBase::ExportVisibleRecords() {
    if (auto* grid = FindGrid()) OnExportButtonClick(*grid);
}

// Only observes the viewport's mouse events. The result comes from the base class, so the grid
// still handles its own selection and scrolling.
bool GeneratorStudyViewBase::eventFilter(QObject* watched, QEvent* event) {
    if (grid_ && watched == grid_->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            OnPointerPressed(mouse->position(), mouse->buttons());
            break;
        }
        case QEvent::MouseMove:
            OnPointerMoved(static_cast<QMouseEvent*>(event)->position());
            break;
        case QEvent::MouseButtonRelease:
            // A release before the threshold was a click, so later moves must not start a drag.
            pressedRecords_.clear();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GeneratorStudyViewBase::OnPointerPressed(const QPointF& viewportPoint, Qt::MouseButtons buttons) {
    // Cleared first, so a press with another button or on empty space cannot drag the rows of an
    // earlier press.
    pressedRecords_.clear();
    if (!grid_ || !(buttons & Qt::LeftButton)) return;
    const auto index = grid_->indexAt(viewportPoint.toPoint());
    const auto* record = index.isValid() ? grid_->Records().RecordAt(index.row()) : nullptr;
    if (!record) return;
    // The grid changes its selection on the press itself, so what a drag
    // carries is decided now: the whole selection when the pressed row is
    // part of it, else the pressed row alone.
    if (grid_->selectionModel()->isRowSelected(index.row(), {})) pressedRecords_ = grid_->SelectedRecords();
    else pressedRecords_.push_back(*record);
    pressPoint_ = viewportPoint;
}

void GeneratorStudyViewBase::OnPointerMoved(const QPointF& viewportPoint) {
    if (pressedRecords_.empty() || !grid_) return;
    const QPointF moved = viewportPoint - pressPoint_;
    // Measured per axis, not as a straight distance: a move of (4, 4) does not start a drag, while
    // (5, 0) does.
    if (std::abs(moved.x()) <= DragThreshold && std::abs(moved.y()) <= DragThreshold) return;
    const auto records = std::move(pressedRecords_);
    pressedRecords_.clear();  // one drag per press
    // Failures are logged and stop here, because exceptions must not travel through Qt's event
    // delivery.
    try {
        auto* data = new QMimeData;
        data->setText(QString::fromStdString(grid_->GetTabDelimitedRecords(records)));
        StartDrag(data);
    } catch (const std::exception&) {
        logger_.LogError(std::current_exception(), "Drag-and-drop of records failed");
    }
}

}  // namespace Ulzo::StudyViews
