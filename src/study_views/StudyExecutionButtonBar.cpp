/*
 * Shows the buttons that fit the state of a study's run and links the date search to a records
 * grid. The study and the grid are bound separately and either may be null. Each study
 * notification leads to Refresh, which works out the whole bar again, while the search date
 * travels both ways between the picker and the grid. Export goes to neither of them but to the
 * nearest ancestor widget that can do it.
 */
#include "study_views/StudyExecutionButtonBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>

#include "controls/MaskedDatePicker.h"
#include "controls/ProgressIndicator.h"
#include "controls/WidgetMarkers.h"
#include "library/Localization.h"
#include "study_views/CommandButtonBinding.h"
#include "study_views/IRecordsExportHost.h"
#include "study_views/RecordsDataGridBase.h"

namespace Ulzo::StudyViews {

namespace {

// The keys are written as the platform shows them, so a shortcut of F5 would give "Run the study
// (F5)".
QString ToolTipWithShortcut(const QString& purpose, const QKeySequence& keys) {
    return purpose + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + u')';
}

QPushButton* MakeButton(const QString& name, const QString& text, const QString& styleClass, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    Controls::SetAutomationId(button, name);
    Controls::SetStyleClasses(button, styleClass);
    return button;
}

// The element's left margin of 7 lives in a frame that is shown and hidden
// with it, so a hidden element leaves no gap in its stack.
QWidget* WithLeftMargin(QWidget* element) {
    auto* frame = new QWidget(element->parentWidget());
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(7, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(element);
    // SetShown finds the frame again through this property. It is held as a QObject pointer and
    // cast back on reading; an element never wrapped has no such property, and then only the
    // element itself is shown or hidden.
    element->setProperty("marginFrame", QVariant::fromValue(static_cast<QObject*>(frame)));
    return frame;
}

// The key shows in the button's tooltip, since a push button has no place for it.
void GiveShortcut(QPushButton* button, const QKeySequence& keys, const QString& purpose) {
    // Must come after the button's text is set, because setting the text of a Qt button overwrites
    // its shortcut.
    button->setShortcut(keys);
    button->setToolTip(ToolTipWithShortcut(purpose, keys));
}

void SetShown(QWidget* element, bool shown) {
    element->setVisible(shown);
    if (auto* frame = qobject_cast<QWidget*>(element->property("marginFrame").value<QObject*>())) frame->setVisible(shown);
}

}  // namespace

StudyExecutionButtonBar::StudyExecutionButtonBar(QWidget* parent) : QWidget(parent) {
    Controls::SetAutomationId(this, QStringLiteral("StudyExecutionButtonBarControl"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setColumnStretch(1, 1);

    auto* left = new QHBoxLayout;
    left->setSpacing(0);
    runButton_ = MakeButton(QStringLiteral("RunButton"), QStringLiteral("Run"), QStringLiteral("runButton"), this);
    cancelButton_ =
        MakeButton(QStringLiteral("CancelButton"), QStringLiteral("Cancel"), QStringLiteral("regularButton"), this);
    progress_ = new Controls::ProgressIndicator(this);
    Controls::SetAutomationId(progress_, QStringLiteral("GenerationProgressIndicator"));
    progress_->setFixedWidth(165);
    findDatePicker_ = new Controls::MaskedDatePicker(this);
    Controls::SetAutomationId(findDatePicker_, QStringLiteral("FindDatePicker"));
    findDatePicker_->setFixedWidth(165);
    findDatePicker_->SetShortDateFormat(QString::fromStdString(Library::Localization::ShortDateFormat()));
    findButton_ = MakeButton(QStringLiteral("FindButton"), QStringLiteral("Find"), QStringLiteral("regularButton"), this);
    left->addWidget(runButton_);
    left->addWidget(WithLeftMargin(cancelButton_));
    left->addWidget(WithLeftMargin(progress_));
    left->addWidget(findDatePicker_);
    left->addWidget(WithLeftMargin(findButton_));
    grid->addLayout(left, 0, 0, Qt::AlignLeft);

    auto* right = new QHBoxLayout;
    right->setSpacing(0);
    exportButton_ =
        MakeButton(QStringLiteral("ExportButton"), QStringLiteral("Export"), QStringLiteral("regularButton"), this);
    unlockButton_ =
        MakeButton(QStringLiteral("UnlockButton"), QStringLiteral("Unlock"), QStringLiteral("regularButton"), this);
    right->addWidget(WithLeftMargin(exportButton_));
    right->addWidget(WithLeftMargin(unlockButton_));
    grid->addLayout(right, 0, 1, Qt::AlignRight);

    GiveShortcut(runButton_, RunShortcut, QStringLiteral("Run the study"));
    GiveShortcut(exportButton_, ExportShortcut, QStringLiteral("Export the shown records to a CSV file"));
    GiveShortcut(unlockButton_, UnlockShortcut, QStringLiteral("Unlock the study to change its settings"));

    // The conditions for Run and Unlock are opposites: with a study bound exactly one holds, and
    // without a study neither does. They read study_ at the time they are called, so they follow a
    // rebind without being replaced.
    runBinding_ = new CommandButtonBinding(runButton_, [this] { return study_ && !study_->IsLocked(); });
    cancelBinding_ = new CommandButtonBinding(cancelButton_);
    findBinding_ = new CommandButtonBinding(findButton_);
    unlockBinding_ = new CommandButtonBinding(unlockButton_, [this] { return study_ && study_->IsLocked(); });
    connect(exportButton_, &QPushButton::clicked, this, &StudyExecutionButtonBar::ExportButton_OnClick);
    // A date picked here goes to the grid; if the grid then announces it, it comes back through
    // TakeSearchDateFromGrid.
    connect(findDatePicker_, &Controls::MaskedDatePicker::DateTimeChanged, this, [this] {
        if (grid_) grid_->SetSearchDateTime(findDatePicker_->Date());
    });
    Refresh();
}

StudyExecutionButtonBar::~StudyExecutionButtonBar() {
    // The study's commands and the picker's Enter command are dropped while the bindings and the
    // picker still exist.
    DetachStudy();
    findDatePicker_->SetEnterCommand(nullptr);
}

// Leaves the bar without a study but does not redraw it; setViewModel calls Refresh once the new
// study is in place. Disconnecting is harmless when no study was ever bound. The pointer is
// cleared last, so the Run and Unlock conditions still see the old study while its commands are
// removed.
void StudyExecutionButtonBar::DetachStudy() {
    disconnect(studyConnection_);
    runBinding_->SetCommand(nullptr);
    cancelBinding_->SetCommand(nullptr);
    unlockBinding_->SetCommand(nullptr);
    study_ = nullptr;
}

void StudyExecutionButtonBar::setViewModel(IStudyResultsViewModel* study) {
    if (study == study_) return;
    DetachStudy();
    // Set before the commands are bound, so a condition checked during binding already reads the
    // new study.
    study_ = study;
    if (study_) {
        studyConnection_ = connect(&study_->Notifier(), &Ulzo::StudyViewModels::ChangeNotifier::Changed, this,
                                   &StudyExecutionButtonBar::Refresh);
        runBinding_->SetCommand(&study_->GenerateCmd());
        cancelBinding_->SetCommand(&study_->CancelGenerationCmd());
        unlockBinding_->SetCommand(&study_->UnlockStudyCmd());
    }
    Refresh();
}

void StudyExecutionButtonBar::SetRecordsGrid(ISearchableRecordsGrid* grid) {
    if (grid == grid_) return;
    // Stops the former grid from moving the picker after it has been replaced.
    disconnect(gridConnection_);
    grid_ = grid;
    findBinding_->SetCommand(grid_ ? grid_->FindNearestEventCmd() : nullptr);
    // Enter in the picker and the Find button run the same command, so both search alike.
    findDatePicker_->SetEnterCommand(grid_ ? grid_->FindNearestEventCmd() : nullptr);
    // The records grid announces its search date, so the picker follows it.
    if (auto* recordsGrid = dynamic_cast<RecordsDataGridBase*>(grid_))
        gridConnection_ = connect(recordsGrid, &RecordsDataGridBase::SearchDateTimeChanged, this,
                                  &StudyExecutionButtonBar::TakeSearchDateFromGrid);
    // Takes the date the new grid already holds, or clears the picker when there is no grid. A
    // grid that is not a RecordsDataGridBase has its date read only this once, since no signal is
    // connected for it.
    TakeSearchDateFromGrid();
}

void StudyExecutionButtonBar::TakeSearchDateFromGrid() {
    findDatePicker_->SetDate(grid_ ? grid_->SearchDateTime() : std::nullopt);
}

void StudyExecutionButtonBar::SetAreRecordToolsVisible(bool visible) {
    if (visible == areRecordToolsVisible_) return;
    areRecordToolsVisible_ = visible;
    Refresh();
}

void StudyExecutionButtonBar::Refresh() {
    const bool isRunning = study_ && study_->IsRunning();
    const bool isRunComplete = study_ && study_->IsRunComplete();
    // Run stays visible while a run is going on and leaves only when the run is complete, which is
    // also when the find tools may appear.
    SetShown(runButton_, !isRunComplete);
    runBinding_->Refresh();
    // A Run that cannot start says which setting it waits for.
    const QString blocked = study_ ? QString::fromStdString(study_->RunBlockedReason()) : QString();
    const QString runToolTip = ToolTipWithShortcut(QStringLiteral("Run the study"), RunShortcut);
    // This replaces the tooltip given in the constructor, so the shortcut is written again. A
    // blocked run shows the reason on the first line and the usual text on the second.
    runButton_->setToolTip(blocked.isEmpty() ? runToolTip : blocked + u'\n' + runToolTip);
    SetShown(cancelButton_, isRunning);
    cancelBinding_->Refresh();
    SetShown(progress_, isRunning);
    progress_->SetIsRunning(isRunning);
    progress_->SetPercentComplete(study_ ? study_->PercentComplete() : 0);
    // The date search needs finished records and visible record tools. Export below differs: it
    // shows whenever the tools do, but is disabled until the run is complete, and a disabled
    // button does not answer its shortcut either.
    const bool findTools = isRunComplete && areRecordToolsVisible_;
    SetShown(findDatePicker_, findTools);
    SetShown(findButton_, findTools);
    findBinding_->Refresh();
    SetShown(exportButton_, areRecordToolsVisible_);
    exportButton_->setEnabled(isRunComplete);
    unlockBinding_->Refresh();
}

void StudyExecutionButtonBar::ExportButton_OnClick() {
    // The search starts at the parent and stops at the first host, so with nested hosts the
    // innermost one exports. If no ancestor is a host, the click does nothing.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* host = dynamic_cast<StudyViews::IRecordsExportHost*>(ancestor)) {
            host->ExportVisibleRecords();
            return;
        }
    }
}

}  // namespace Ulzo::StudyViews
