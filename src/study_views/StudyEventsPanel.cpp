/*
 * Lays out the search for a study's events and ties it to a view model that can be swapped at run
 * time. State flows one way: the view model's signals lead to Read, which sets the progress,
 * summary and choices afresh, while user edits go out through commands, SetChoices and the filter
 * model. The list shows the filtered model, so its row numbers differ from the table's and are
 * translated before a copy. Connections that belong to one view model hang on scope_ and end
 * together when it is replaced.
 */
#include "study_views/StudyEventsPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "controls/ProgressIndicator.h"
#include "controls/RoundedClipFrame.h"
#include "controls/WidgetMarkers.h"
#include "dialog_services/ControlCommandExecution.h"
#include "event_lists/EventWords.h"
#include "study_viewmodels/StudyEventsViewModel.h"
#include "study_views/CommandButtonBinding.h"
#include "study_views/EventChoicesRow.h"
#include "study_views/EventsListColumnFit.h"

namespace Ulzo::StudyViews {

namespace {

using EventLists::EventsTableModel;
using StudyViewModels::StudyEventsViewModel;

constexpr int Gap = 7;
constexpr int FilterWidth = 180;

QPushButton* MakeButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    Controls::SetAutomationId(button, name);
    Controls::SetStyleClasses(button, QStringLiteral("regularButton"));
    return button;
}

QComboBox* MakeFilter(const QString& name, const QString& tip, QWidget* parent) {
    auto* box = new QComboBox(parent);
    Controls::SetAutomationId(box, name);
    Controls::SetStyleClasses(box, QStringLiteral("regularComboBox"));
    box->setFixedWidth(FilterWidth);
    box->setToolTip(tip);
    return box;
}

QHBoxLayout* BareRow(QWidget* owner) {
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Gap);
    return row;
}

}  // namespace

StudyEventsPanel::StudyEventsPanel(QWidget* parent) : QWidget(parent) {
    Controls::SetAutomationId(this, QStringLiteral("StudyEventsPanel"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(Gap);

    Choices = new EventChoicesRow(this);
    rows->addWidget(Choices);
    rows->addWidget(BuildFilterRow());

    auto* clip = new Controls::RoundedClipFrame(this);
    Controls::SetStyleClasses(clip, QStringLiteral("roundedGridClip"));
    auto* clipLayout = new QVBoxLayout(clip);
    clipLayout->setContentsMargins(0, 0, 0, 0);
    List = new QTableView(clip);
    Controls::SetAutomationId(List, QStringLiteral("EventsList"));
    Controls::SetStyleClasses(List, QStringLiteral("displayDataGrid"));
    List->setFrameShape(QFrame::NoFrame);
    List->setSortingEnabled(true);
    List->sortByColumn(0, Qt::AscendingOrder);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setWordWrap(false);
    List->verticalHeader()->hide();
    List->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    clipLayout->addWidget(List);
    columnFit_ = new EventsListColumnFit(*List);
    rows->addWidget(clip, 1);
    rows->addWidget(BuildActionRow());

    // With the widget context the copy key works only while the list itself has the focus, so
    // other controls keep their own handling of it.
    auto* copyKeys = new QShortcut(QKeySequence::Copy, List, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copyKeys, &QShortcut::activated, this, &StudyEventsPanel::CopySelection);
    connect(CopyButton, &QPushButton::clicked, this, &StudyEventsPanel::CopySelection);
    // An edit goes only to the view model here; the row is shown again through Read when
    // ChoicesChanged arrives.
    connect(Choices, &EventChoicesRow::ChoicesEdited, this, [this] {
        if (events_) events_->SetChoices(Choices->Choices());
    });
    connect(BodyFilter, &QComboBox::currentIndexChanged, this, &StudyEventsPanel::ApplyFilters);
    connect(KindFilter, &QComboBox::currentIndexChanged, this, &StudyEventsPanel::ApplyFilters);
    // Comes last because it uses the bindings, both filters and the column fit without null
    // checks, so both rows must already be built. It puts the empty panel in its resting state: no
    // progress or Cancel, and "All bodies" as the one body to choose.
    setViewModel(nullptr);
}

// Lets go of the view model's commands and list model while the child widgets still exist.
StudyEventsPanel::~StudyEventsPanel() { setViewModel(nullptr); }

QWidget* StudyEventsPanel::BuildFilterRow() {
    auto* bar = new QWidget(this);
    auto* row = BareRow(bar);
    BodyFilter = MakeFilter(QStringLiteral("EventsBodyFilter"), QStringLiteral("Show the events of one body"), bar);
    KindFilter = MakeFilter(QStringLiteral("EventsKindFilter"), QStringLiteral("Show one kind of event"), bar);
    // This item carries no data, and ApplyFilters reads the missing value as no restriction.
    KindFilter->addItem(QStringLiteral("All kinds"));
    using Events::EventKind;
    // The kinds appear in the order written here, each with its enum value stored as an int that
    // ApplyFilters casts back. A kind left out of this list cannot be chosen as a filter.
    for (const EventKind kind : {EventKind::Station, EventKind::RetrogradeSpan, EventKind::Ingress, EventKind::Aspect,
                                 EventKind::LunarPhase, EventKind::DeclinationZero, EventKind::OutOfBounds})
        KindFilter->addItem(QString::fromUtf8(EventLists::KindName(kind)), static_cast<int>(kind));
    row->addWidget(BodyFilter);
    row->addWidget(KindFilter);
    row->addStretch(1);
    Summary = new QLabel(bar);
    Controls::SetAutomationId(Summary, QStringLiteral("EventsSummary"));
    Controls::SetStyleClasses(Summary, QStringLiteral("regularLabel"));
    row->addWidget(Summary);
    return bar;
}

QWidget* StudyEventsPanel::BuildActionRow() {
    auto* bar = new QWidget(this);
    auto* row = BareRow(bar);
    FindButton = MakeButton(QStringLiteral("FindEventsButton"), QStringLiteral("Find"), bar);
    Controls::SetStyleClasses(FindButton, QStringLiteral("runButton"));
    FindButton->setToolTip(QStringLiteral("Find the chosen events of the study's bodies over its dates"));
    CancelButton = MakeButton(QStringLiteral("CancelEventsButton"), QStringLiteral("Cancel"), bar);
    Progress = new Controls::ProgressIndicator(bar);
    Controls::SetAutomationId(Progress, QStringLiteral("EventsProgressIndicator"));
    Progress->setFixedWidth(165);
    ExportButton = MakeButton(QStringLiteral("ExportEventsButton"), QStringLiteral("Export"), bar);
    ExportButton->setToolTip(QStringLiteral("Export the shown events to a CSV file"));
    CopyButton = MakeButton(QStringLiteral("CopyEventsButton"), QStringLiteral("Copy"), bar);
    CopyButton->setToolTip(QStringLiteral("Copy the selected events as tab-delimited text"));
    row->addWidget(FindButton);
    row->addWidget(CancelButton);
    row->addWidget(Progress);
    row->addStretch(1);
    row->addWidget(ExportButton);
    row->addWidget(CopyButton);
    findBinding_ = new CommandButtonBinding(FindButton);
    cancelBinding_ = new CommandButtonBinding(CancelButton);
    exportBinding_ = new CommandButtonBinding(ExportButton);
    return bar;
}

void StudyEventsPanel::setViewModel(StudyEventsViewModel* events) {
    // The constructor's call passes null while events_ is null too; the test of scope_ lets that
    // first call through, so the controls still get their initial state.
    if (events == events_ && scope_) return;
    // Every connection made below has the scope as its context, so this one delete cuts off the
    // old view model and the old selection model before anything is rebound.
    delete scope_;
    scope_ = new QObject(this);
    events_ = events;
    findBinding_->SetCommand(events ? &events->FindCmd() : nullptr);
    cancelBinding_->SetCommand(events ? &events->CancelFindCmd() : nullptr);
    exportBinding_->SetCommand(events ? &events->ExportCmd() : nullptr);
    List->setModel(events ? &events->Filter() : nullptr);
    columnFit_->FollowModel();
    if (events) {
        // Four signals share one handler because Read sets everything from the current state and
        // need not know what changed.
        for (auto changed : {&StudyEventsViewModel::IsFindingChanged, &StudyEventsViewModel::PercentCompleteChanged,
                             &StudyEventsViewModel::SummaryChanged, &StudyEventsViewModel::ChoicesChanged})
            connect(events, changed, scope_, [this] { Read(); });
        auto& table = events->Table();
        // Once a list is whole: a search's slices would each walk every event again.
        connect(&table, &QAbstractItemModel::modelReset, scope_, [this] { FillBodyFilter(); });
        // The bodies are gathered when a search stops, whether it ran to its end or was cancelled.
        // The lambda can use events_ unchecked, since the connection goes with the view model that
        // sends the signal.
        connect(events, &StudyEventsViewModel::IsFindingChanged, scope_, [this] {
            if (!events_->IsFinding()) FillBodyFilter();
        });
        // Setting a model gives the view a new selection model, so this connection has to come
        // after setModel and be made again at each rebind.
        connect(List->selectionModel(), &QItemSelectionModel::selectionChanged, scope_, [this] { RefreshCopy(); });
        connect(&events->CopyCmd(), &ObjectModel::CommandBase::canExecuteChanged, scope_, [this] { RefreshCopy(); });
        events->Filter().SetBodies(std::nullopt);
        events->Filter().SetKinds(std::nullopt);
    }
    FillBodyFilter();
    KindFilter->setCurrentIndex(0);
    Read();
}

void StudyEventsPanel::Read() {
    const bool finding = events_ && events_->IsFinding();
    CancelButton->setVisible(finding);
    Progress->setVisible(finding);
    Progress->SetIsRunning(finding);
    Progress->SetPercentComplete(events_ ? events_->PercentComplete() : 0);
    Summary->setText(events_ ? QString::fromStdString(events_->Summary()) : QString());
    if (events_) Choices->Show(events_->Choices());
    // The choices are locked while a search runs, so they cannot be edited under it.
    Choices->setEnabled(events_ && !finding);
    RefreshCopy();
}

void StudyEventsPanel::FillBodyFilter() {
    // The set drops repeats and puts the bodies in ascending order of their numbers. An event
    // between two bodies adds both, so it can be found under either.
    std::set<int32_t> bodies;
    if (events_) {
        for (const auto& event : events_->Table().Events()) {
            bodies.insert(event.Body);
            if (event.OtherBody != Events::NoBody) bodies.insert(event.OtherBody);
        }
    }
    // The choice is remembered by body number, not by position, because bodies that are added or
    // dropped move the items.
    const QVariant chosen = BodyFilter->currentData();
    // Clearing and refilling moves the current index, and each move would otherwise run
    // ApplyFilters with a half-built list.
    const QSignalBlocker blocker(BodyFilter);
    BodyFilter->clear();
    BodyFilter->addItem(QStringLiteral("All bodies"));
    for (const int32_t body : bodies)
        BodyFilter->addItem(QString::fromStdString(events_->Table().Cells().BodyName(body)), body);
    // With body 4 chosen and only 0 and 1 in the new list, findData gives -1 and the box falls
    // back to "All bodies". As its signals are blocked, the filter still holds body 4 until
    // ApplyFilters is called by hand.
    const int index = chosen.isValid() ? BodyFilter->findData(chosen) : 0;
    BodyFilter->setCurrentIndex(std::max(index, 0));
    if (index < 0) ApplyFilters();
}

void StudyEventsPanel::ApplyFilters() {
    if (!events_) return;
    const QVariant body = BodyFilter->currentData();
    const QVariant kind = KindFilter->currentData();
    // Each box narrows the list to a set of one value, or lifts its restriction with nullopt; both
    // are sent whichever box changed.
    events_->Filter().SetBodies(body.isValid() ? std::optional(std::set<int32_t>{body.toInt()}) : std::nullopt);
    events_->Filter().SetKinds(kind.isValid() ? std::optional(std::set{static_cast<Events::EventKind>(kind.toInt())})
                                              : std::nullopt);
}

std::vector<int> StudyEventsPanel::SelectedRows() const {
    std::vector<int> rows;
    if (!List->selectionModel()) return rows;
    QModelIndexList selected = List->selectionModel()->selectedRows();
    // The selection model gives rows in no promised order, so they are sorted by their place on
    // screen first. Only then are they turned into table rows: shown rows 0 and 1 holding table
    // rows 7 and 3 give {7, 3}, which must not be sorted again.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    rows.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected) rows.push_back(index.data(EventsTableModel::SourceRowRole).toInt());
    return rows;
}

void StudyEventsPanel::CopySelection() {
    if (!events_) return;
    const std::vector<int> rows = SelectedRows();
    // The rows are captured by reference, so the lambda is valid only until this function returns.
    DialogServices::ExecuteForControl(*CopyButton, [this, &rows] { events_->CopyCmd().Execute(rows); });
}

void StudyEventsPanel::RefreshCopy() {
    // Copy depends on the list's selection, which the view model does not hold, so its state is
    // worked out here and not by a command binding. It stays off during a search even when rows
    // are selected.
    const bool selected = List->selectionModel() && List->selectionModel()->hasSelection();
    CopyButton->setEnabled(events_ && selected && !events_->IsFinding());
}

}  // namespace Ulzo::StudyViews
