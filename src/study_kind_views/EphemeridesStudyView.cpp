/*
 * Builds the widgets of an ephemerides study screen once, in the constructor, and afterwards
 * attaches studies to those same widgets and detaches them again. setViewModel runs Unbind for the
 * old study, then Bind, which hands the new study's collections and commands to the children and
 * routes its change signals to ReadStudy. ReadStudy copies the name, lock, run block and record
 * figures into the controls; typing in the name box is the way back. The records grid is set up
 * once per study, as soon as the view has a study and is shown, and gridInitialized_ remembers
 * that.
 */
#include "study_kind_views/EphemeridesStudyView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ChartTabBinding.h"
#include "DateTimeColumn.h"
#include "chart_views/ChartView.h"
#include "RecordSelectionBinding.h"
#include "controls/OneWayConverters.h"
#include "controls/RoundedClipFrame.h"
#include "controls/WidgetMarkers.h"
#include "library/Localization.h"
#include "study_lists/SelectionListBindings.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_views/BasicEphemerisSettingsPanel.h"
#include "study_views/EphemerisDateRangePanel.h"
#include "study_views/RecordStatsView.h"
#include "study_views/RecordsDataGrid.h"
#include "study_views/StudyEventsPanel.h"
#include "study_views/StudyExecutionButtonBar.h"

namespace Ulzo::StudyKindViews {

namespace {

using namespace Ulzo::StudyLists;
using namespace Ulzo::StudyViews;
using Ulzo::Controls::SetAutomationId;
using Ulzo::Controls::SetStyleClasses;

constexpr int SettingsColumnWidth = 300;
constexpr int ColumnGap = 15;
// With no margins or spacing in the row, a 90-pixel caption leaves 210 of the column's 300 pixels
// for the name box.
constexpr int StudyNameCaptionWidth = 90;
constexpr int ListsGap = 15;

// The layout is installed on the owner, which must not have one yet, and is deleted with it.
// Zeroing the style's margins and spacing means that gaps appear only where a caller asks for
// them.
QGridLayout* BareGrid(QWidget* owner) {
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

}  // namespace

// The base takes the layout name before any widget exists. After InitializeComponent the child
// pointers stay set for the view's life, so Bind and ReadStudy use them without null checks.
EphemeridesStudyView::EphemeridesStudyView(const Names& names, const Ulzo::StudyViews::StudyViewServices& services,
                                           QWidget* parent)
    : GeneratorStudyViewBase(names.Layout, services, parent) {
    InitializeComponent(names);
}

EphemeridesStudyView::~EphemeridesStudyView() {
    // The children hold the study's collections and commands, and the bar
    // holds its sibling grid's; they let go while both are certainly alive.
    Unbind();
    // Unbind returns early without a study and leaves this pointer alone, because the grid belongs
    // to the view and not to the study. It is therefore taken back here, even from a view that
    // never had a study.
    StudyExecutionButtonBar->SetRecordsGrid(nullptr);
}

void EphemeridesStudyView::InitializeComponent(const Names& names) {
    SetAutomationId(this, names.View);
    auto* outer = BareGrid(this);
    // Column 1 holds no widget: its minimum width is the gap, and column 2 takes the spare width.
    outer->setColumnMinimumWidth(1, ColumnGap);
    outer->setColumnStretch(2, 1);
    outer->addWidget(BuildSettingsColumn(), 0, 0);
    outer->addWidget(BuildResultsTabs(names), 0, 2);
}

QWidget* EphemeridesStudyView::BuildSettingsColumn() {
    auto* column = new QWidget(this);
    column->setFixedWidth(SettingsColumnWidth);
    auto* rows = BareGrid(column);
    rows->setRowStretch(3, 1);

    auto* nameRow = new QWidget(column);
    auto* nameGrid = BareGrid(nameRow);
    auto* caption = new QLabel(QStringLiteral("Study Name"), nameRow);
    SetStyleClasses(caption, QStringLiteral("regularLabel"));
    caption->setFixedWidth(StudyNameCaptionWidth);
    StudyNameTextBox = new QLineEdit(nameRow);
    SetAutomationId(StudyNameTextBox, QStringLiteral("StudyNameTextBox"));
    SetStyleClasses(StudyNameTextBox, QStringLiteral("regularTextBox"));
    nameGrid->addWidget(caption, 0, 0);
    nameGrid->addWidget(StudyNameTextBox, 0, 1);
    rows->addWidget(nameRow, 0, 0);

    // The member has the same name as its type and hides it inside this class, so the type must be
    // written with "class" in front. The other members named after their types need the same.
    BasicEphemerisSettingsPanel = new class BasicEphemerisSettingsPanel(column);
    SetAutomationId(BasicEphemerisSettingsPanel, QStringLiteral("BasicEphemerisSettingsPanel"));
    rows->addWidget(BasicEphemerisSettingsPanel, 1, 0);
    EphemerisDateRangePanel = new class EphemerisDateRangePanel(column);
    SetAutomationId(EphemerisDateRangePanel, QStringLiteral("EphemerisDateRangePanel"));
    rows->addWidget(EphemerisDateRangePanel, 2, 0);

    auto* lists = new QWidget(column);
    auto* listsGrid = BareGrid(lists);
    listsGrid->setContentsMargins(0, 15, 0, 34);
    // Equal stretch on columns 0 and 2 shares what the gap leaves: 300 - 15 = 285 pixels, about
    // 142 for each list if their minimum widths allow it.
    listsGrid->setColumnStretch(0, 1);
    listsGrid->setColumnMinimumWidth(1, ListsGap);
    listsGrid->setColumnStretch(2, 1);
    BodiesListBox = new GroupedSelectableBodiesListBox(lists);
    BodiesListBox->SetHeader(QStringLiteral("Bodies"));
    SetAutomationId(BodiesListBox, QStringLiteral("BodiesListBox"));
    MetricsListBox = new SelectableMetricsListBox(lists);
    MetricsListBox->SetHeader(QStringLiteral("Metrics"));
    SetAutomationId(MetricsListBox, QStringLiteral("MetricsListBox"));
    listsGrid->addWidget(BodiesListBox, 0, 0);
    listsGrid->addWidget(MetricsListBox, 0, 2);
    rows->addWidget(lists, 3, 0);

    // Connected once for the view's life, so the slot looks up study_ at each change and does
    // nothing without a study. textChanged also fires when ReadStudy sets the text; the name then
    // equals the study's already, and the comparison ends the round trip.
    connect(StudyNameTextBox, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Every keystroke reaches the study.
        if (study_ && study_->Name() != text.toStdString()) study_->SetName(text.toStdString());
    });
    return column;
}

QWidget* EphemeridesStudyView::BuildResultsTabs(const Names& names) {
    // Set before BuildRecordsTab is called, which uses it as the parent of its page.
    ResultsTabs = new QTabWidget(this);
    SetAutomationId(ResultsTabs, QStringLiteral("ResultsTabs"));
    SetStyleClasses(ResultsTabs, QStringLiteral("regularTabControl"));
    ResultsTabs->setDocumentMode(true);
    ResultsTabs->addTab(BuildRecordsTab(names), QStringLiteral("Records"));
    EventsPanel = new StudyEventsPanel(ResultsTabs);
    ResultsTabs->addTab(EventsPanel, QStringLiteral("Events"));
    Chart = new Ulzo::ChartViews::ChartView(Services().Executor, ResultsTabs);
    SetAutomationId(Chart, QStringLiteral("Chart"));
    ResultsTabs->addTab(Chart, QStringLiteral("Chart"));
    return ResultsTabs;
}

QWidget* EphemeridesStudyView::BuildRecordsTab(const Names& names) {
    auto* column = new QWidget(ResultsTabs);
    auto* rows = BareGrid(column);
    rows->setRowStretch(0, 1);

    RecordsGridClipContentControl = new Ulzo::Controls::RoundedClipFrame(column);
    SetAutomationId(RecordsGridClipContentControl, QStringLiteral("RecordsGridClipContentControl"));
    SetStyleClasses(RecordsGridClipContentControl, QStringLiteral("roundedGridClip"));
    auto* clip = new QVBoxLayout(RecordsGridClipContentControl);
    clip->setContentsMargins(0, 0, 0, 0);
    RecordsDataGrid = new class RecordsDataGrid(Services(), RecordsGridClipContentControl);
    SetAutomationId(RecordsDataGrid, QStringLiteral("RecordsDataGrid"));
    RecordsDataGrid->setFrameShape(QFrame::NoFrame);
    DateTimeColumn::AddTo(*RecordsDataGrid, Ulzo::Library::Localization::LongDateTimeFormat());
    RecordsDataGrid->SetDataGridLayoutManager(DataGridLayoutManager());
    clip->addWidget(RecordsDataGrid);
    rows->addWidget(RecordsGridClipContentControl, 0, 0);

    RecordStats = new RecordStatsView(column);
    SetAutomationId(RecordStats, names.RecordStats);
    rows->addWidget(RecordStats, 1, 0);

    StudyExecutionButtonBar = new class StudyExecutionButtonBar(column);
    SetAutomationId(StudyExecutionButtonBar, QStringLiteral("StudyExecutionButtonBar"));
    StudyExecutionButtonBar->setContentsMargins(0, 7, 0, 0);
    // The bar keeps a pointer to a grid it does not own, so the grid is made first and the
    // destructor clears the pointer.
    StudyExecutionButtonBar->SetRecordsGrid(RecordsDataGrid);
    rows->addWidget(StudyExecutionButtonBar, 2, 0);
    return column;
}

// Later lookups return the same converter, and a caller's shared pointer keeps it alive even after
// the view is gone.
std::shared_ptr<const Ulzo::Controls::IValueConverter> EphemeridesStudyView::FindResource(const QString& key) {
    if (key != QLatin1String(BoolToOpacityConverterKey)) return nullptr;
    if (!boolToOpacityConverter_) boolToOpacityConverter_ = std::make_shared<Ulzo::Controls::BoolToOpacityConverter>();
    return boolToOpacityConverter_;
}

void EphemeridesStudyView::setViewModel(StudyViewModel* study) {
    // Setting the same study again must not detach it, which would drop the selection binding and
    // have the grid initialized anew.
    if (study == study_) return;
    Unbind();
    study_ = study;
    Bind();
}

// Expects that nothing is bound, as after Unbind. Binding twice would connect each signal twice
// and leave the earlier selection and chart bindings without a pointer to delete them by. With a
// null study only the base is told.
void EphemeridesStudyView::Bind() {
    StudyViewModel* study = study_;
    GeneratorStudyViewBase::setViewModel(study);
    if (!study) return;
    BasicEphemerisSettingsPanel->setViewModel(study);
    EphemerisDateRangePanel->setViewModel(study);
    BindBodySelection(*BodiesListBox, study->Bodies());
    BindMetricSelection(*MetricsListBox, study->Metrics());
    RecordsDataGrid->SetRecords(&study->Records());
    RecordsDataGrid->SetLayoutHolder(study);
    RecordsDataGrid->SetCopyEventDateCmd(&study->CopyRecordDateCmd());
    RecordsDataGrid->SetCopyEventDateTimeCmd(&study->CopyRecordDateTimeCmd());
    // Comes after SetRecords, because the binding's constructor looks for the study's selected
    // record among the grid's rows at once.
    selection_ = new RecordSelectionBinding(*RecordsDataGrid, *study);
    chartBinding_ = new ChartTabBinding(*Chart, *study, this);
    StudyExecutionButtonBar->setViewModel(study);
    EventsPanel->setViewModel(&study->Events());
    connect(study, &StudyViewModel::NameChanged, this, &EphemeridesStudyView::ReadStudy);
    connect(study, &StudyViewModel::IsLockedChanged, this, &EphemeridesStudyView::ReadStudy);
    connect(study, &StudyViewModel::IsRunCompleteChanged, this, &EphemeridesStudyView::ReadStudy);
    connect(study, &StudyViewModel::RecordCountChanged, this, &EphemeridesStudyView::ReadStudy);
    connect(study, &StudyViewModel::RunBlockChanged, this, &EphemeridesStudyView::ReadStudy);
    // The signals report only later changes, so the present values are read once here.
    ReadStudy();
    // A view already on screen gets no further showEvent for a new study, so its grid is set up
    // now; a hidden view leaves this to showEvent.
    if (isVisible()) InitializeRecordsGrid();
}

// Takes back what Bind gave out, roughly in reverse order. The old study must still be alive here.
// A second call does nothing, so the destructor may call it after setViewModel(nullptr).
void EphemeridesStudyView::Unbind() {
    if (!study_) return;
    // Goes first, so that nothing below can call ReadStudy on a half-detached view. It drops only
    // connections received by this view; the selection binding's own end when it is deleted.
    disconnect(study_, nullptr, this, nullptr);
    // Must go before the records are taken away: a binding still listening would write the grid's
    // lost selection into the study as "nothing selected".
    delete selection_;
    selection_ = nullptr;
    delete chartBinding_;
    chartBinding_ = nullptr;
    StudyExecutionButtonBar->setViewModel(nullptr);
    EventsPanel->setViewModel(nullptr);
    RecordsDataGrid->SetCopyEventDateCmd(nullptr);
    RecordsDataGrid->SetCopyEventDateTimeCmd(nullptr);
    RecordsDataGrid->SetLayoutHolder(nullptr);
    RecordsDataGrid->SetRecords(nullptr);
    // BindMetricSelection and BindBodySelection are undone piece by piece: first the commands,
    // then the model.
    MetricsListBox->SetSelectMetricsCmd(nullptr);
    MetricsListBox->SetDeselectMetricsCmd(nullptr);
    MetricsListBox->SetClearAllMetricsCmd(nullptr);
    MetricsListBox->SetModel(nullptr);
    BodiesListBox->SetSelectBodiesCmd(nullptr);
    BodiesListBox->SetDeselectBodiesCmd(nullptr);
    BodiesListBox->SetClearAllBodiesCmd(nullptr);
    BodiesListBox->SetPresetCommands(nullptr);
    BodiesListBox->SetPresetSource({});
    BodiesListBox->SetModel(nullptr);
    EphemerisDateRangePanel->setViewModel(nullptr);
    BasicEphemerisSettingsPanel->setViewModel(nullptr);
    // The cast gives the null a type, so the base is called with the same argument type as in
    // Bind.
    GeneratorStudyViewBase::setViewModel(static_cast<StudyViewModel*>(nullptr));
    study_ = nullptr;
    // The next study needs its own grid setup; without this reset InitializeRecordsGrid would
    // return at once for it.
    gridInitialized_ = false;
}

// Rereads everything whichever signal arrived, so it may run often and in any order.
void EphemeridesStudyView::ReadStudy() {
    if (!study_) return;
    const QString name = QString::fromStdString(study_->Name());
    // Setting equal text would still move the cursor to the end. When the user types "Mars", the
    // study takes that name, its NameChanged leads back here, the texts match and the cursor stays
    // put.
    if (StudyNameTextBox->text() != name) StudyNameTextBox->setText(name);
    // The metrics list is deliberately left unlocked: metrics can be chosen
    // on a locked study, whose grid shows or hides their columns.
    BodiesListBox->SetIsLocked(study_->IsLocked());
    // An empty choice of bodies or metrics keeps the study from running; the list says so, as Run does.
    using Ulzo::StudyViewModels::RunSetting;
    const auto block = study_->CurrentRunBlock();
    // A block names one setting, so at most one of the two lists gets a tip. A block on bodies
    // clears the metrics tip, and no block, or one on another setting, clears both.
    const auto showReasonFor = [&block](QWidget& list, RunSetting setting) {
        const QString tip = block && block->Setting == setting ? QString::fromStdString(block->Reason) : QString();
        if (list.toolTip() != tip) list.setToolTip(tip);
    };
    showReasonFor(*BodiesListBox, RunSetting::Bodies);
    showReasonFor(*MetricsListBox, RunSetting::Metrics);
    RecordStats->SetIsRunComplete(study_->IsRunComplete());
    RecordStats->SetRecordCount(QString::fromStdString(study_->RecordCount()));
}

void EphemeridesStudyView::showEvent(QShowEvent* event) {
    // The grid is made the study's before the base attaches, which then finds
    // the study's columns in place; the other way round the columns were
    // generated twice on a first show, each time with the header's measuring.
    if (study_) InitializeRecordsGrid();
    GeneratorStudyViewBase::showEvent(event);
}

void EphemeridesStudyView::InitializeRecordsGrid() {
    if (gridInitialized_) return;
    // Set before the two calls, so that a show or bind arising within them does not start the
    // setup again.
    gridInitialized_ = true;
    RecordsDataGrid_OnInitialized();
    RecordsDataGrid_OnLoaded();
}

}  // namespace Ulzo::StudyKindViews
