/*
 * Builds the window for editing locations and ties its menu, grid and buttons to one view model.
 * The constructor's order matters: the widgets come first, then the view model, then the grid and
 * command bindings, which need both. A cell edit goes from its editor through the delegate into
 * the model, and a refused value is explained on the grid. Selection travels both ways between
 * grid and view model, and a comparison of rows stops the echo.
 */
#include "editor_windows/LocationsEditorView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "controls/InputRefusal.h"
#include "controls/ItemsEditorDataGrid.h"
#include "controls/WidgetMarkers.h"
#include "dialog_services/CommandBinding.h"
#include "dialog_services/DialogEntrance.h"
#include "dialog_services/GlyphIconEngine.h"
#include "dialog_services/RegularButton.h"
#include "dialog_services/ThemeColor.h"
#include "dialog_services/ThemedIcon.h"
#include "dialog_services/WindowResources.h"
#include "dialog_services/WindowStartupLocation.h"
#include "editor_windows/IconResources.h"
#include "editor_windows/StarColumnWidths.h"
#include "services_qt/QtStorageProvider.h"

namespace Ulzo::EditorWindows {

using namespace Ulzo::DialogServices;
using Controls::SetAutomationId;

namespace {

constexpr int CellFontPixels = 12;

// Works on its own copy of the font, so the caller's font is unchanged until the result is set. A
// pixel size replaces any point size the font had.
QFont WithPixelSize(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

// Why a cell turned a text down, in the words of its column.
QString RefusalOf(int column, const QString& text) {
    // Keeps the message short: of a 60-character entry, the first 40 after trimming are quoted.
    const QString shown = text.trimmed().left(40);
    switch (column) {
        case Editors::LocationsEditorViewModel::LatitudeColumn:
            return QStringLiteral("\u201C%1\u201D is not a latitude from -90 to 90; the cell kept its value.")
                .arg(shown);
        case Editors::LocationsEditorViewModel::LongitudeColumn:
            return QStringLiteral("\u201C%1\u201D is not a longitude from -180 to 180; the cell kept its value.")
                .arg(shown);
        case Editors::LocationsEditorViewModel::HeightColumn:
            return QStringLiteral(
                       "\u201C%1\u201D is not a height from -1000000 to 1000000 feet; the cell kept its value.")
                .arg(shown);
        // Also serves columns that have no case of their own.
        default:
            return QStringLiteral("\u201C%1\u201D is not a number; the cell kept its value.").arg(shown);
    }
}

// Cell editors with the names that UI automation finds them by.
class NamedCellEditorDelegate final : public QStyledItemDelegate {
public:
    // editorNames is indexed by column. The parent has to be the grid itself, because setModelData
    // finds the widget for its messages through parent().
    NamedCellEditorDelegate(QStringList editorNames, QObject* parent)
        : QStyledItemDelegate(parent), editorNames_(std::move(editorNames)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The base class may return no editor, and a column beyond the list gets no automation
        // name: with four names, column 4 is left without one.
        if (editor && index.column() < editorNames_.size()) SetAutomationId(editor, editorNames_[index.column()]);
        if (editor) editor->setFont(WithPixelSize(editor->font(), CellFontPixels));
        return editor;
    }

    // A value the row turns down leaves the cell as it was; the grid says why
    // until a value is taken.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // An editor that is not a line edit takes Qt's standard route and leaves any refusal
        // message as it is.
        const auto* box = qobject_cast<QLineEdit*>(editor);
        if (!box) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        // The model is the judge of the value: setData returns false when it turns the text down.
        // The text is passed on untrimmed.
        const bool taken = model->setData(index, box->text(), Qt::EditRole);
        auto* grid = qobject_cast<QWidget*>(parent());
        if (!grid) return;
        if (taken) {
            // A value taken in one cell also removes a message left by a refusal in another, since
            // the message belongs to the grid as a whole.
            Controls::ClearRefusal(*grid);
        } else {
            Controls::ShowRefusal(*grid, RefusalOf(index.column(), box->text()));
        }
    }

private:
    QStringList editorNames_;
};

QAction* AddMenuAction(QMenu* menu, const QString& text, const QString& name, const char* iconKey, QWidget* host) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setProperty("class", QStringLiteral("subMenuItem"));
    action->setFont(WithPixelSize(action->font(), 12));
    // Drawn at each repaint in the theme of the moment: the secondary text
    // colour, the primary one while the entry is pointed at.
    if (const auto* value = WindowResources::Find(host, iconKey)) {
        // The resource may be of another type or hold a null geometry; the entry then stays
        // without an icon but works as usual.
        if (const auto* geometry = std::get_if<std::shared_ptr<const StreamGeometry>>(value); geometry && *geometry) {
            // QIcon takes ownership of the engine, so it is not deleted here.
            action->setIcon(QIcon(
                new GlyphIconEngine(*geometry, GlyphIconEngine::ThemeColors(QStringLiteral("TextFillColorSecondary"),
                                                                            QStringLiteral("TextFillColorDisabled"),
                                                                            QStringLiteral("TextFillColorPrimary")))));
        }
    }
    return action;
}

QMenu* AddTopMenu(QMenuBar* bar, const QString& text, const QString& name) {
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(name);
    // The entry on the bar is the menu's action, a separate object from the popup, so both are
    // given the name.
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setProperty("class", QStringLiteral("dialogMenuItem"));
    // Both items keep 3 before their text and 12 after it, not their class's 10 on either side.
    Controls::SetItemPadding(menu->menuAction(), QMargins(3, 0, 12, 0));
    return menu;
}

}  // namespace

LocationsEditorView::LocationsEditorView(std::shared_ptr<ViewModel::ILocationsDataService> dataService,
                                         std::shared_ptr<ViewModel::IShowMessageDialogService> dialogs,
                                         std::shared_ptr<ViewModel::ILocationsExchangeService> exchangeService,
                                         std::shared_ptr<ViewModel::IOperationFailureReporter> failureReporter,
                                         std::shared_ptr<ViewModel::BackgroundExecutor> executor, QWidget* owner,
                                         std::shared_ptr<Ulzo::Services::IStorageProvider> storageProvider)
    : ReferenceDataEditorWindow(owner) {
    BuildLayout();
    // The default file pickers are built on this window, so it has to be settled before the
    // provider is moved into the view model.
    if (!storageProvider) storageProvider = std::make_shared<ServicesQt::QtStorageProvider>(this);
    viewModel_ = std::make_shared<ViewModel>(this, std::move(dataService), std::move(dialogs),
                                             std::move(exchangeService), std::move(failureReporter),
                                             std::move(executor), std::move(storageProvider));
    setViewModel(viewModel_.get());
    BuildGrid();
    BindCommands();
    ThemedIcon::SetGeometry(this, QStringLiteral("LocationGeometry"));
}

LocationsEditorView::~LocationsEditorView() = default;

void LocationsEditorView::BuildLayout() {
    SetAutomationId(this, QStringLiteral("LocationsEditorWindow"));
    setWindowTitle(QStringLiteral("Locations Editor"));
    resize(800, 500);
    // Brings in "LocationGeometry", which the constructor sets as the window icon once the layout
    // is done.
    WindowResources::Merge(this, IconResources::Dictionary());
    ThemeColor::BindBackground(this, QStringLiteral("SolidBackgroundFillColorSecondary"));

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    auto* root = new QWidget(this);
    windowLayout->addWidget(root);
    // The entrance effect is attached to the inner widget that holds the content, not to the
    // window.
    DialogEntrance::Attach(root);
    auto* dock = new QVBoxLayout(root);
    dock->setContentsMargins(15, 2, 15, 15);
    dock->setSpacing(0);
    dock->addWidget(BuildMenu());

    LocationsDataGrid = new Controls::ItemsEditorDataGrid(root);
    SetAutomationId(LocationsDataGrid, QStringLiteral("LocationsDataGrid"));
    dock->addSpacing(5);
    // The stretch of 1 gives the grid the spare height when the window grows; the menu and the
    // button row keep theirs.
    dock->addWidget(LocationsDataGrid, 1);

    auto* buttons = new QGridLayout();
    buttons->setContentsMargins(0, 7, 0, 0);
    AddLocationButton = DialogServices::MakeRegularButton(QStringLiteral("&Add"), QStringLiteral("AddLocationButton"),
                                                          QStringLiteral("AddButton"), root);
    DeleteLocationButton = DialogServices::MakeRegularButton(
        QStringLiteral("De&lete"), QStringLiteral("DeleteLocationButton"), QStringLiteral("DeleteButton"), root);
    SaveLocationsButton = DialogServices::MakeRegularButton(
        QStringLiteral("&Save"), QStringLiteral("SaveLocationsButton"), QStringLiteral("SaveButton"), root);
    CloseLocationsEditorButton = DialogServices::MakeRegularButton(
        QStringLiteral("&Close"), QStringLiteral("CloseLocationsEditorButton"), QStringLiteral("CloseButton"), root);
    auto* left = new QHBoxLayout();
    left->setSpacing(0);
    left->addWidget(AddLocationButton);
    left->addSpacing(7);
    left->addWidget(DeleteLocationButton);
    auto* right = new QHBoxLayout();
    right->setSpacing(0);
    right->addSpacing(7);
    right->addWidget(SaveLocationsButton);
    // The pair stands apart as Add and Delete do; touching, the two buttons
    // read as one.
    right->addSpacing(7);
    right->addWidget(CloseLocationsEditorButton);
    // The opposite alignments hold the two button pairs at the left and right edges whatever the
    // window's width.
    buttons->addLayout(left, 0, 0, Qt::AlignLeft);
    buttons->addLayout(right, 0, 1, Qt::AlignRight);
    dock->addLayout(buttons);
}

QMenuBar* LocationsEditorView::BuildMenu() {
    auto* bar = new QMenuBar(this);
    bar->setFixedHeight(24);
    // Keeps the menu inside the window on macOS, where Qt would otherwise move it to the bar at
    // the top of the screen.
    bar->setNativeMenuBar(false);
    LocationsEditorFileMenuItem =
        AddTopMenu(bar, QStringLiteral("&File"), QStringLiteral("LocationsEditorFileMenuItem"));
    SaveMenuItem = AddMenuAction(LocationsEditorFileMenuItem, QStringLiteral("&Save"), QStringLiteral("SaveMenuItem"),
                                 "SaveGeometry", this);
    LocationsEditorFileMenuItem->addSeparator();
    ExitMenuItem = AddMenuAction(LocationsEditorFileMenuItem, QStringLiteral("E&xit"), QStringLiteral("ExitMenuItem"),
                                 "ExitApplicationGeometry", this);
    LocationsEditorDataMenuItem =
        AddTopMenu(bar, QStringLiteral("&Data"), QStringLiteral("LocationsEditorDataMenuItem"));
    ImportMenuItem = AddMenuAction(LocationsEditorDataMenuItem, QStringLiteral("Import"),
                                   QStringLiteral("ImportMenuItem"), "ImportGeometry", this);
    ExportMenuItem = AddMenuAction(LocationsEditorDataMenuItem, QStringLiteral("&Export"),
                                   QStringLiteral("ExportMenuItem"), "ExportGeometry", this);
    return bar;
}

void LocationsEditorView::BuildGrid() {
    // setModel takes no ownership; the rows belong to the view model, which viewModel_ keeps
    // alive.
    LocationsDataGrid->setModel(&viewModel_->Locations());
    LocationsDataGrid->setViewModel(viewModel_.get());
    // The order of the names is the order of the columns: column 1 gets
    // "LocationLatitudeEditTextBox". setItemDelegate does not take ownership, so the grid is also
    // passed as the parent that deletes the delegate.
    LocationsDataGrid->setItemDelegate(new NamedCellEditorDelegate(
        {QStringLiteral("LocationNameEditTextBox"), QStringLiteral("LocationLatitudeEditTextBox"),
         QStringLiteral("LocationLongitudeEditTextBox"), QStringLiteral("LocationHeightEditTextBox")},
        LocationsDataGrid));
    LocationsDataGrid->setFont(WithPixelSize(LocationsDataGrid->font(), CellFontPixels));
    ApplyStarColumnWidths(LocationsDataGrid, {{2, 180}, {1, 100}, {1, 100}, {1, 90}, {1.5, 150}});
    // Has to follow setModel, which gives the view a new selection model; connections made earlier
    // would stay on the old one.
    SyncSelection();
}

// The grid's current row and the view model's selected location follow each other.
void LocationsEditorView::SyncSelection() {
    connect(LocationsDataGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Grid rows are used directly as positions in Locations. A sorting or filtering
                // model in between would need its indexes mapped back first. An invalid index, as
                // when the grid loses its current row, selects no location.
                const auto& rows = viewModel_->Locations();
                viewModel_->SetSelectedLocation(current.isValid() ? rows[static_cast<std::size_t>(current.row())]
                                                                  : nullptr);
            });
    // Extending a selection need not change the current row, yet it changes what Delete acts on,
    // so that button is refreshed from this signal as well.
    connect(LocationsDataGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { CommandBinding::Refresh(DeleteLocationButton); });
    connect(viewModel_.get(), &ViewModel::SelectedItemChanged, this, [this] {
        // -1 stands for no selection, which is also the row that Qt reports for an invalid current
        // index.
        const int row = viewModel_->SelectedLocation() ? viewModel_->Locations().IndexOf(viewModel_->SelectedLocation()) : -1;
        // Stops the echo: clicking row 3 sets the view model's selection, its signal comes back
        // with row 3, and nothing more is done. Without a selection on either side, -1 equals -1.
        if (row == LocationsDataGrid->currentIndex().row()) return;
        // clear() drops the current index along with the selection. clearSelection() would keep
        // the current row, and the two sides would differ.
        if (row < 0)
            LocationsDataGrid->selectionModel()->clear();
        else
            LocationsDataGrid->selectRow(row);
    });
}

Editors::EditorRowIndexes LocationsEditorView::SelectedRows() const {
    Editors::EditorRowIndexes rows;
    for (const QModelIndex& index : LocationsDataGrid->selectionModel()->selectedRows()) rows.push_back(index.row());
    // Qt does not promise an order for selectedRows(), so rows picked as 4 and then 1 are handed
    // on as 1, 4.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void LocationsEditorView::BindCommands() {
    auto& editor = *viewModel_;
    // A share in the view model without its type. The commands are passed by reference and belong
    // to the view model, so it goes along with them in every binding.
    const std::shared_ptr<const void> owner = viewModel_;
    // A callback rather than a fixed list, so the rows are read from the grid at the moment they
    // are asked for.
    const auto selectedRows = [this] { return SelectedRows(); };
    CommandBinding::Bind(AddLocationButton, editor.AddItemCmd(), owner);
    // The one binding with a parameter: the command decides from the selected rows whether it can
    // run and what it deletes.
    CommandBinding::Bind(DeleteLocationButton, editor.DeleteItemCmd(), owner, selectedRows);
    CommandBinding::Bind(SaveLocationsButton, editor.SaveItemsCmd(), owner);
    CommandBinding::Bind(CloseLocationsEditorButton, editor.CloseWindowCmd(), owner);
    // Bound to the same command as the Save button, so both follow one enabled state; Exit and
    // Close share theirs in the same way.
    CommandBinding::Bind(SaveMenuItem, editor.SaveItemsCmd(), owner);
    CommandBinding::Bind(ExitMenuItem, editor.CloseWindowCmd(), owner);
    CommandBinding::Bind(ImportMenuItem, editor.ImportLocationsCmd(), owner);
    CommandBinding::Bind(ExportMenuItem, editor.ExportLocationsCmd(), owner);
}

void LocationsEditorView::showEvent(QShowEvent* event) {
    ReferenceDataEditorWindow::showEvent(event);
    // A window can be hidden and shown again. Centring it on the first show alone leaves it where
    // the user has moved it since.
    if (placed_) return;
    placed_ = true;
    PlaceWindow(this, WindowStartupLocation::CenterScreen);
}

}  // namespace Ulzo::EditorWindows
