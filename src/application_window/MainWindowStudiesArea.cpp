/*
 * Builds the part of the main window where a list of studies stands beside the study on show, and
 * keeps the list, the study host and the workspace view model agreed on one selection.
 * BuildStudiesArea makes the widgets and must run before ShowStudies, which attaches a workspace's
 * model to them. A choice in the list goes through OnListSelectionChanged to the view model;
 * ShowSelection carries the view model's choice back to the list, the host and the watermark, and
 * syncingSelection_ keeps that from being taken for a new choice. Row icons and ghost content get
 * their shapes from StudyShape.
 */
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPropertyAnimation>
#include <QSplitter>
#include <QVBoxLayout>

#include "app_viewmodels/MainViewModel.h"
#include "application_window/ActivityRing.h"
#include "application_window/GlyphIcon.h"
#include "application_window/MainWindow.h"
#include "application_window/StudiesListRowDelegate.h"
#include "application_window/StudyMenuActions.h"
#include "application_window/WindowCommandBindings.h"
#include "controls/RoundedClipFrame.h"
#include "controls/WidgetMarkers.h"
#include "dialog_services/GlyphIconEngine.h"
#include "dialog_services/IconHelper.h"
#include "dialog_services/PathIcon.h"
#include "study_kind_views/StudyTypeToGeometryConverter.h"
#include "study_kind_views/StudyViewHost.h"

namespace Ulzo::ApplicationWindow {

namespace {

constexpr int ListColumnWidth = 250;
constexpr int ListColumnMinWidth = 200;
constexpr int ListColumnMaxWidth = 350;
constexpr int SplitterWidth = 15;
constexpr int RowHeight = 26;
constexpr int WatermarkSize = 360;
constexpr double WatermarkOpacity = 0.15;
constexpr double ActivityTextOpacity = 0.85;
constexpr int ActivityFadeMilliseconds = 100;

}  // namespace

QWidget* MainWindow::BuildStudiesArea(const Ulzo::StudyViews::StudyViewServices& studyViews) {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("StudiesListGridSplitter"));
    splitter->setContentsMargins(0, 10, 0, 0);
    splitter->setHandleWidth(SplitterWidth);
    // Without this, dragging the handle far enough would fold a pane away to nothing, past the
    // column's minimum width.
    splitter->setChildrenCollapsible(false);
    splitter->setFocusPolicy(Qt::NoFocus);
    splitter->addWidget(BuildStudiesList());
    splitter->addWidget(BuildStudyArea(studyViews));
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ListColumnWidth, MinimumWidth});
    studiesSplitter_ = splitter;
    return splitter;
}

QWidget* MainWindow::BuildStudiesList() {
    auto* column = new QWidget;
    column->setMinimumWidth(ListColumnMinWidth);
    column->setMaximumWidth(ListColumnMaxWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* clip = new Ulzo::Controls::RoundedClipFrame(column);
    clip->SetRoundsBottomCorners(true);
    clip->setObjectName(QStringLiteral("StudiesListClipContentControl"));
    Ulzo::Controls::SetStyleClasses(clip, QStringLiteral("roundedListClip"));
    auto* panel = new QVBoxLayout(clip);
    // The frame's own border already insets its content; a margin here would
    // show a ring of list ground between the outline and the header.
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    auto* header = new QFrame(clip);
    header->setObjectName(QStringLiteral("StudiesListHeader"));
    Ulzo::Controls::SetStyleClasses(header, QStringLiteral("headerBorder"));
    // A row's height for the label, and the strip's bottom line below it.
    header->setFixedHeight(RowHeight + 1);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto* headerText = new QLabel(QStringLiteral("Studies"), header);
    headerText->setAlignment(Qt::AlignCenter);
    Ulzo::Controls::SetStyleClasses(headerText, QStringLiteral("listBoxHeader"));
    headerLayout->addWidget(headerText);
    panel->addWidget(header);

    studiesListBox_ = new QListView(clip);
    studiesListBox_->setObjectName(QStringLiteral("StudiesListBox"));
    Ulzo::Controls::SetStyleClasses(studiesListBox_, QStringLiteral("listBox regularListBox"));
    studiesListBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    studiesListBox_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    studiesListBox_->setIconSize(QSize(14, 14));
    // The view does not take ownership of a delegate, so the list is also made its parent. The
    // callback looks up the study in the row's data each time a row is styled, so an icon follows
    // its study when rows move.
    studiesListBox_->setItemDelegate(new StudiesListRowDelegate(
        [this](const QModelIndex& row) {
            return StudyIcon(row.data(WorkspaceViewModels::StudiesListModel::StudyRole).value<StudyPtr>());
        },
        studiesListBox_));
    // The view measures one row and uses its size for the rest, so a delegate change that gives
    // rows differing heights has to drop this.
    studiesListBox_->setUniformItemSizes(true);
    studiesListBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    studiesListBox_->installEventFilter(this);
    panel->addWidget(studiesListBox_, 1);

    auto* contextMenu = new QMenu(studiesListBox_);
    contextMenu->setObjectName(QStringLiteral("StudiesListBoxContextMenu"));
    Ulzo::Controls::SetStyleClasses(contextMenu, QStringLiteral("contextMenuItem"));
    QAction* copy =
        contextMenu->addAction(GlyphIcon::Create(QStringLiteral("CopyItemGeometry"), QStringLiteral("GlyphType8Color")),
                               QStringLiteral("&Copy"));
    copy->setObjectName(QStringLiteral("CopyStudyContextMenuItem"));
    commands_->Bind(copy, MenuCommand::CopyStudy);
    QAction* remove =
        contextMenu->addAction(GlyphIcon::Create(QStringLiteral("TrashGeometry"), QStringLiteral("GlyphType7Color")),
                               QStringLiteral("&Delete"));
    remove->setObjectName(QStringLiteral("DeleteStudyContextMenuItem"));
    commands_->Bind(remove, MenuCommand::DeleteStudy);
    // A scroll area reports this point in its viewport's coordinates, hence the mapping through
    // the viewport. eventFilter emits the same signal for the keyboard and has to keep to those
    // coordinates.
    connect(studiesListBox_, &QWidget::customContextMenuRequested, this, [this, contextMenu](const QPoint& point) {
        contextMenu->popup(studiesListBox_->viewport()->mapToGlobal(point));
    });

    layout->addWidget(clip, 1);
    layout->addSpacing(7);
    layout->addWidget(BuildStatusLine());
    return column;
}

// The text spans both grid columns and the ring lies over the second, so the text is centred on
// the whole line and does not shift when the ring starts or stops.
QWidget* MainWindow::BuildStatusLine() {
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("StatusLine"));
    line->setFixedHeight(RowHeight);
    line->setFocusPolicy(Qt::NoFocus);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QGridLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    activityText_ = new QLabel(line);
    activityText_->setObjectName(QStringLiteral("ActivityText"));
    activityText_->setTextFormat(Qt::PlainText);
    activityText_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    activityText_->setContentsMargins(5, 1, 5, 5);
    // ShowActivity casts the label's effect back to this type without a check and animates it, so
    // another kind of effect here needs a change there too.
    auto* fade = new QGraphicsOpacityEffect(activityText_);
    fade->setOpacity(ActivityTextOpacity);
    activityText_->setGraphicsEffect(fade);
    layout->addWidget(activityText_, 0, 0, 1, 2);
    activityRing_ = new ActivityRing(line);
    activityRing_->setObjectName(QStringLiteral("ActivityProgressRing"));
    activityRing_->setFixedSize(16, 16);
    layout->addWidget(activityRing_, 0, 1, Qt::AlignCenter);
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(1, 26);
    return line;
}

// The host and the watermark share one grid cell. The watermark is made second and so lies on top,
// which is why it lets the mouse through; ShowSelection hides it while a study is selected.
QWidget* MainWindow::BuildStudyArea(const Ulzo::StudyViews::StudyViewServices& studyViews) {
    auto* area = new QWidget;
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    studyHost_ = new StudyKindViews::StudyViewHost(studyViews, area);
    studyMenu_->SetHost(studyHost_);
    studyHost_->setObjectName(QStringLiteral("StudyContentControl"));
    studyHost_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(studyHost_, 0, 0);
    watermark_ = new Ulzo::DialogServices::PathIcon(area);
    watermark_->setObjectName(QStringLiteral("Watermark"));
    watermark_->SetGeometryKey(QStringLiteral("AppIconGeometry"));
    watermark_->SetForegroundKey(QStringLiteral("TextFillColorPrimary"));
    watermark_->setFixedSize(WatermarkSize, WatermarkSize);
    watermark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* faint = new QGraphicsOpacityEffect(watermark_);
    faint->setOpacity(WatermarkOpacity);
    watermark_->setGraphicsEffect(faint);
    layout->addWidget(watermark_, 0, 0, Qt::AlignCenter);
    return area;
}

// The shape of the study's kind; none for anything that is no study of the application.
std::shared_ptr<const Ulzo::DialogServices::StreamGeometry> MainWindow::StudyShape(const StudyPtr& study) const {
    using Ulzo::StudyKindViews::StudyTypeToGeometryConverter;
    const QVariant converted =
        studyTypeToGeometry_->Convert(QVariant::fromValue(study), QMetaType(), QVariant(), QLocale());
    if (!converted.canConvert<StudyTypeToGeometryConverter::GeometryPtr>()) return {};
    return converted.value<StudyTypeToGeometryConverter::GeometryPtr>();
}

// The shape in the list's text colour; empty for anything that is no study of the application.
QImage MainWindow::StudyGlyph(const StudyPtr& study, int size) const {
    const auto geometry = StudyShape(study);
    if (!geometry) return {};
    const QColor color = GlyphIcon::ThemeColor(QStringLiteral("TextFillColorPrimary"), palette().color(QPalette::Text));
    return Ulzo::DialogServices::IconHelper::RenderGeometry(geometry->Path(), color, size, 0);
}

// A list row's icon keeps the primary text colour while its row is pointed at
// or selected, and takes the disabled text colour in a disabled list.
QIcon MainWindow::StudyIcon(const StudyPtr& study) const {
    using Ulzo::DialogServices::GlyphIconEngine;
    const auto geometry = StudyShape(study);
    if (!geometry) return {};
    return QIcon(new GlyphIconEngine(geometry, GlyphIconEngine::ThemeColors(QStringLiteral("TextFillColorPrimary"),
                                                                            QStringLiteral("TextFillColorDisabled"))));
}

// Brings the ring and the text in line with the activity service. The ring is set before the text
// is compared, because work can start or end while the text stays the same.
void MainWindow::ShowActivity() {
    auto& activity = mainViewModel_->ActivityReportingService();
    const QString text = QString::fromStdString(activity.ActivityText());
    activityRing_->SetIsActive(!activity.IsIdle());
    if (text == activityText_->text()) return;
    activityText_->setText(text);
    // The new text fades in, as a cross-fade of the old would show it.
    auto* effect = static_cast<QGraphicsOpacityEffect*>(activityText_->graphicsEffect());
    // Runs from 0 to the resting 0.85 in 100 milliseconds, so about 0.43 at the half-way point,
    // and deletes itself at the end. The label as parent removes it if the label goes first.
    auto* fadeIn = new QPropertyAnimation(effect, "opacity", activityText_);
    fadeIn->setDuration(ActivityFadeMilliseconds);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(ActivityTextOpacity);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
}

// The list and the study area show the workspace's own list of studies; the
// selection is put back after every change of its rows.
void MainWindow::ShowStudies(WorkspaceViewModels::StudiesListModel& studies) {
    // Switching models gives the view a new selection model and leaves the old one alive, so the
    // old one is remembered here and deleted once the view has let go of it.
    QItemSelectionModel* former = studiesListBox_->selectionModel();
    studiesModel_ = &studies;
    studiesListBox_->setModel(&studies);
    delete former;
    connect(studiesListBox_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { OnListSelectionChanged(); });
    // These connections end when the scope object is destroyed, with no disconnect call needed; it
    // has to exist before this method runs.
    QObject* scope = workspaceScope_.get();
    const auto showSelection = [this] { ShowSelection(); };
    connect(&studies, &QAbstractItemModel::rowsInserted, scope, showSelection);
    connect(&studies, &QAbstractItemModel::rowsRemoved, scope, showSelection);
    connect(&studies, &QAbstractItemModel::rowsMoved, scope, showSelection);
    connect(&studies, &QAbstractItemModel::modelReset, scope, showSelection);
    studyHost_->SetStudies(&studies);
}

void MainWindow::ShowSelection() {
    const auto& selected = mainViewModel_->WorkspaceViewModel()->SelectedStudyViewModel();
    // Changing the list's selection calls OnListSelectionChanged at once. The flag makes it return
    // early, so that the view model's own choice is not written back to it.
    syncingSelection_ = true;
    const int row = studiesModel_->RowOf(selected.get());
    // A negative row means the list does not hold the selected study. clearSelection leaves the
    // view's current index as it was, so the keyboard's context menu can still open at that row.
    if (row < 0)
        studiesListBox_->clearSelection();
    else
        studiesListBox_->setCurrentIndex(studiesModel_->index(row));
    syncingSelection_ = false;
    using Reveal = StudyKindViews::StudyViewHost::Reveal;
    studyHost_->SetSelectedItem(selected, workspaceArriving_ ? Reveal::InSteps : Reveal::AtOnce);
    watermark_->setVisible(!selected);
}

void MainWindow::OnListSelectionChanged() {
    if (syncingSelection_) return;
    const auto rows = studiesListBox_->selectionModel()->selectedRows();
    // A list emptied by a rebuild says nothing about what the user chose.
    if (rows.isEmpty()) return;
    mainViewModel_->WorkspaceViewModel()->SetSelectedStudyViewModel(studiesModel_->StudyAt(rows.first().row()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == studiesListBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keyboard's ways to the context menu, which opens at the current row.
        if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            // visualRect is in viewport coordinates, as the signal's receiver expects. With no
            // current row the menu opens at the viewport's top left corner, (0, 0).
            const QModelIndex current = studiesListBox_->currentIndex();
            const QRect row = current.isValid() ? studiesListBox_->visualRect(current) : QRect();
            emit studiesListBox_->customContextMenuRequested(row.isValid() ? row.bottomLeft() : QPoint());
            // The press is used up here; other keys go on to the list after the handler below has
            // seen them.
            return true;
        }
        StudiesListBox_OnKeyDown(key->key());
    }
    return QWidget::eventFilter(watched, event);
}

// Both keys go through the workspace's delete command, and do nothing while it cannot be executed.
void MainWindow::StudiesListBox_OnKeyDown(int key) {
    if (key != Qt::Key_Backspace && key != Qt::Key_Delete) return;
    auto& command = mainViewModel_->WorkspaceViewModel()->DeleteStudyCmd();
    if (command.CanExecute()) command.Execute();
}

// Moves a study to another existing place and selects it. With three studies the indexes 0 to 2
// are accepted; 3 or a negative number leaves the list as it was.
void MainWindow::MoveStudy(int oldIndex, int newIndex) {
    const auto& workspace = mainViewModel_->WorkspaceViewModel();
    auto& studies = workspace->StudyViewModels();
    if (oldIndex < 0 || newIndex < 0 || static_cast<std::size_t>(oldIndex) >= studies.Count() ||
        static_cast<std::size_t>(newIndex) >= studies.Count())
        return;
    // Taken before the move, because oldIndex may name another study afterwards.
    const auto moved = studies[static_cast<std::size_t>(oldIndex)];
    studies.Move(static_cast<std::size_t>(oldIndex), static_cast<std::size_t>(newIndex));
    workspace->SetSelectedStudyViewModel(moved);
    // Called outright, so the list and host show the moved study even if the selection itself has
    // not changed.
    ShowSelection();
}

// Returns a widget without a parent, which the caller has to take over, or null when there is no
// converter, since StudyShape would use it unchecked. A null study gives an empty name.
QWidget* MainWindow::BuildStudyGhostContent(const StudyPtr& study) {
    if (!studyTypeToGeometry_) return nullptr;
    auto* content = new QWidget;
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* icon = new QLabel(content);
    icon->setFixedSize(16, 16);
    // Drawn at twice the label's 16 pixels and then scaled down smoothly. With no shape the label
    // stays blank but keeps its fixed width, so the name still starts at 16 + 8 = 24 pixels.
    const QImage glyph = StudyGlyph(study, 32);
    if (!glyph.isNull())
        icon->setPixmap(QPixmap::fromImage(glyph).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(icon);
    layout->addSpacing(8);
    auto* name = new QLabel(study ? QString::fromStdString(study->Name()) : QString(), content);
    name->setAlignment(Qt::AlignVCenter);
    layout->addWidget(name, 1);
    return content;
}

}  // namespace Ulzo::ApplicationWindow
