#include "study_views/RecordsDataGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QWidgetAction>
#include <algorithm>

#include "controls/WidgetMarkers.h"
#include "core/Exceptions.h"
#include "dialog_services/GlyphIconEngine.h"
#include "dialog_services/WindowResources.h"
#include "records/RecordColumnIds.h"

namespace Ulzo::StudyViews {

using Ulzo::Records::RecordColumnIds;

namespace {

constexpr const char* LayoutSaveMessage = "An error occurred while saving the records data grid layout.";
constexpr const char* LayoutSaveOperation = "saving the records data grid layout";
// A column's entry is as high as the square its check box stands in.
constexpr int ColumnMenuItemHeight = 26;

// A menu whose automation id differs from its element name keeps the name
// as a property, since the automation id takes the object name.
void NameMenu(QMenu* menu, const char* name, const QString& automationId) {
    Controls::SetAutomationId(menu, automationId);
    menu->setProperty("elementName", QString::fromLatin1(name));
    menu->setAttribute(Qt::WA_DeleteOnClose);
}

// The copy shape in the secondary text colour, the primary one while the
// entry is pointed at, redrawn in the theme of the moment; none when the
// application has no such shape.
QIcon CopyIcon(const QWidget* host) {
    using DialogServices::StreamGeometry;
    const auto* value = DialogServices::WindowResources::Find(host, "CopyItemGeometry");
    const auto* geometry = value ? std::get_if<std::shared_ptr<const StreamGeometry>>(value) : nullptr;
    if (!geometry || !*geometry) return {};
    return QIcon(new DialogServices::GlyphIconEngine(
        *geometry, DialogServices::GlyphIconEngine::ThemeColors(QStringLiteral("TextFillColorSecondary"),
                                                                QStringLiteral("TextFillColorDisabled"),
                                                                QStringLiteral("TextFillColorPrimary"))));
}

}  // namespace

void RecordsDataGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && IsCopying()) {
        CancelCopyCmd()->Execute();
        event->accept();
        return;
    }
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && event->modifiers().testFlag(Qt::ControlModifier)) {
        const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
        // The widget's own focus chain, past the grid's cell navigation.
        QWidget::focusNextPrevChild(!back);
        event->accept();
        return;
    }
    RecordsDataGridBase::keyPressEvent(event);
}

RecordsDataGrid::RecordsDataGrid(const StudyViewServices& services, QWidget* parent)
    : RecordsDataGridBase(services, parent) {
    setObjectName(QStringLiteral("RecordsDataGridControl"));
    connect(this, &RecordsDataGridBase::ColumnReorderedByUser, this, &RecordsDataGrid::OnColumnReordered);

    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        CreateColumnSelectionMenu()->popup(horizontalHeader()->mapToGlobal(at));
    });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (indexAt(at).isValid()) CreateRecordsCopyMenu()->popup(viewport()->mapToGlobal(at));
    });
}

QMenu* RecordsDataGrid::CreateColumnSelectionMenu() {
    auto* menu = new QMenu(this);
    NameMenu(menu, "ColumnSelectionContextMenu", QStringLiteral("ColumnVisibilityContextMenu"));
    menu->setContentsMargins(0, 3, 0, 3);
    for (int column = 0; column < Records().columnCount(); ++column) {
        // A check box in the menu keeps the menu open while columns are ticked.
        // A check box paints over its own margins and leaves them out of its
        // size, so the entry's padding lives in a holder around it.
        auto* entry = new QWidget(menu);
        entry->setFixedHeight(ColumnMenuItemHeight);
        auto* padding = new QHBoxLayout(entry);
        padding->setContentsMargins(12, 0, 5, 0);
        auto* box = new QCheckBox(ColumnHeader(column), entry);
        Controls::SetAutomationId(box, QStringLiteral("ColumnSelectionCheckBox"));
        padding->addWidget(box);
        box->setChecked(IsColumnVisible(static_cast<std::size_t>(column)));
        box->setEnabled(Records().Column(column).IsAvailable);
        connect(box, &QCheckBox::toggled, this,
                [this, column](bool checked) { SetColumnVisible(static_cast<std::size_t>(column), checked); });
        auto* action = new QWidgetAction(menu);
        action->setDefaultWidget(entry);
        action->setEnabled(Records().Column(column).IsAvailable);
        menu->addAction(action);
    }
    connect(menu, &QMenu::aboutToShow, this, &RecordsDataGrid::OnColumnSelectionMenuOpened);
    connect(menu, &QMenu::aboutToHide, this, &RecordsDataGrid::OnColumnSelectionMenuClosed);
    return menu;
}

QMenu* RecordsDataGrid::CreateRecordsCopyMenu() {
    auto* menu = new QMenu(this);
    NameMenu(menu, "RecordsCopyContextMenu", QStringLiteral("RecordsCopyContextMenu"));
    const QIcon icon = CopyIcon(this);
    // The record entries copy from the record selected as the menu opens.
    const auto addItem = [&](const char* name, const char* header, auto* command, const auto&... parameter) {
        auto* action = menu->addAction(icon, QString::fromLatin1(header));
        action->setObjectName(QString::fromLatin1(name));
        action->setProperty("class", QStringLiteral("contextMenuItem"));
        action->setEnabled(command && command->CanExecute(parameter...));
        connect(action, &QAction::triggered, this, [command, parameter...] {
            if (command) command->Execute(parameter...);
        });
    };
    std::optional<Record> record;
    if (const Record* selected = SelectedRecord()) record = *selected;
    addItem("CopyDateMenuItem", "Date", CopyEventDateCmd(), record);
    addItem("CopyDateTimeMenuItem", "Date and Time", CopyEventDateTimeCmd(), record);
    addItem("CopyAsMarkdownMenuItem", "As Markdown", CopyRecordsAsMarkdownCmd());
    addItem("CopyAsTabDelimitedMenuItem", "As Tab-Delimited", CopyRecordsAsTabDelimitedCmd());
    // Offered only while a copy's text is being made.
    if (IsCopying()) {
        menu->addSeparator();
        auto* cancel = menu->addAction(QStringLiteral("Cancel Copy"));
        cancel->setObjectName(QStringLiteral("CancelCopyMenuItem"));
        cancel->setProperty("class", QStringLiteral("contextMenuItem"));
        connect(cancel, &QAction::triggered, this, [this] { CancelCopyCmd()->Execute(); });
    }
    return menu;
}

void RecordsDataGrid::OnColumnReordered() {
    if (!layoutHolder_) return;
    const auto dateTime = Ulzo::StudyLayouts::DataGridLayoutManager::FindColumn(*this, RecordColumnIds::DateTime);
    if (dateTime && ColumnDisplayIndex(*dateTime) != 0) {
        // The date-time column stays first; the others keep their order.
        MoveColumnsGuarded([&] { SetColumnDisplayIndex(*dateTime, 0); });
    }
    SaveLayoutReporting();
}

void RecordsDataGrid::OnColumnSelectionMenuOpened() {
    if (!menuSnapshot_) menuSnapshot_ = ColumnStateSnapshot::Read(*this);
}

void RecordsDataGrid::OnColumnSelectionMenuClosed() {
    auto snapshot = std::move(menuSnapshot_);
    menuSnapshot_.reset();
    if (!layoutHolder_) return;
    if (snapshot && snapshot->Matches(*this)) return;
    SaveLayoutReporting();
}

void RecordsDataGrid::SaveLayoutReporting() {
    try {
        if (!layoutManager_) throw Core::InvalidOperationException("The records grid has no layout manager.");
        layoutManager_->SaveLayout(*this, *layoutHolder_);
    } catch (const std::exception&) {
        ReportFailure(LayoutSaveMessage, LayoutSaveOperation, std::current_exception());
    }
}

}  // namespace Ulzo::StudyViews
