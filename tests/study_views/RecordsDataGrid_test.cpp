/*
 * Checks a records grid from the outside: a fixture joins the grid, a separate records model and
 * fake services, and the tests feed records into the model and read back what the grid selects,
 * copies, paints, measures or saves. Records enter through the model, reach the grid as model
 * signals, and show as rows, column widths and command states. Some of that work happens only in
 * the event loop, so tests run pending events before they count paints or read sizes. Several
 * tests pin down lifetimes, because the grid, the records and the menus have different owners.
 */
#include "study_views/RecordsDataGrid.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <functional>

#include "StudyViewsTestSupport.h"
#include "controls/WrappingHeaderView.h"
#include "dialog_services/ApplicationResources.h"

using namespace Ulzo::StudyLayouts;
using namespace Ulzo::StudyViewModels;
using namespace Ulzo::StudyViews;
using namespace StudyViewsTest;

namespace {

// Builds the identifier from the index, so index 0 gives "RecordMetrics[0]". The width range stays
// at its defaults; tests that care about widths set MinWidth and MaxWidth on the returned copy
// before appending it.
RecordColumnDefinition MetricColumn(int index, const char* header) {
    RecordColumnDefinition column;
    column.Identifier = "RecordMetrics[" + std::to_string(index) + "]";
    column.Header = QString::fromLatin1(header);
    column.CellClass = QStringLiteral("cellAlignRight");
    return column;
}

// Model column 0 is the date and time, so the metric with index n stands in column n + 1: "Sun
// Lon" is column 1 and "Sun Lat" column 2. The column numbers in the tests below rest on this
// order.
class RecordsGridTest : public testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<RecordsDataGrid>(services.Views());
        grid->Records().AppendColumn(RecordColumnDefinition::DateTime());
        grid->Records().AppendColumn(MetricColumn(0, "Sun Lon"));
        grid->Records().AppendColumn(MetricColumn(1, "Sun Lat"));
        // The grid gets a bare pointer and the fixture keeps ownership, which lets a test destroy
        // either side first.
        grid->SetRecords(records.get());
    }
    // The member order matters: members are destroyed from the last to the first, so the grid goes
    // while the records and the services it was built with still exist.
    FakeViewServices services;
    std::unique_ptr<RecordsTableModel> records = std::make_unique<RecordsTableModel>();
    std::unique_ptr<RecordsDataGrid> grid;
};

// The grid shown in a window between two fields, in that focus order; the
// grid goes back to the fixture when the stage goes.
struct FieldsAroundGrid {
    QWidget window;
    QWidget& grid;
    QLineEdit* before = new QLineEdit(&window);
    // Created only after the grid has joined the window. Qt's default Tab order follows the order
    // in which widgets join, so making this field earlier would put it ahead of the grid.
    QLineEdit* after = nullptr;

    explicit FieldsAroundGrid(QWidget& shown) : grid(shown) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(&grid);
        after = new QLineEdit(&window);
        layout->addWidget(after);
        window.show();
        // QApplication::focusWidget reports a widget only in the active window, so the focus tests
        // depend on this call and on waiting for it with Shown.
        QApplication::setActiveWindow(&window);
    }
    // The window deletes its child widgets when it is destroyed, but the grid belongs to the
    // fixture's unique_ptr. Taking the grid out here, before the members go, keeps it from being
    // deleted twice.
    ~FieldsAroundGrid() { grid.setParent(nullptr); }
    bool Shown() { return QTest::qWaitForWindowActive(&window); }
};

}  // namespace

TEST_F(RecordsGridTest, FindsTheRecordNearestToNoonOfTheSearchedDay) {
    // Records run from 9 March 00:00 to 13 March 00:00. With a step of 24 there are only
    // midnights, and noon on the 10th lies 12 hours from both the 10th and the 11th; the expected
    // answer is the earlier one. With a step of 1 a record stands exactly at 12:00 on the 10th.
    struct Case {
        int stepHours;
        int expectedDay;
        int expectedHour;
    };
    for (const auto& c : {Case{24, 10, 0}, Case{1, 10, 12}}) {
        // Without this the hourly case would still hold the midnight rows of the case before it.
        records->ClearRecords();
        std::vector<Record> batch;
        for (int hour = 0; hour <= 24 * 4; hour += c.stepHours)
            batch.push_back(RecordAt(2024, 3, 9 + hour / 24, hour % 24, {"1", "2"}));
        records->AppendRecords(batch);
        grid->SetSearchDateTime(QDate(2024, 3, 10));
        ASSERT_TRUE(grid->FindNearestEventCmd()->CanExecute());
        grid->FindNearestEventCmd()->Execute();
        const Record* found = grid->SelectedRecord();
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->DateTimeUtc().Day(), c.expectedDay) << c.stepHours;
        EXPECT_EQ(found->DateTimeUtc().Hour(), c.expectedHour) << c.stepHours;
    }
    // With no day to search for, the command must switch itself off even though records are
    // present.
    grid->SetSearchDateTime(std::nullopt);
    EXPECT_FALSE(grid->FindNearestEventCmd()->CanExecute());
}

TEST_F(RecordsGridTest, BatchesArriveAsInsertedRows) {
    // The tester checks the model's consistency on its signals and aborts the run at the first
    // breach, so it guards every step of this test without an explicit expectation.
    QAbstractItemModelTester tester(&grid->Records(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&grid->Records(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&grid->Records(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(&grid->Records(), &QAbstractItemModel::dataChanged);
    records->AppendRecords(std::vector<Record>{RecordAt(2024, 1, 1, 0, {"a", "b"})});
    records->AppendRecords(std::vector<Record>{RecordAt(2024, 1, 2, 0, {"c", "d"}), RecordAt(2024, 1, 3, 0, {"e", "f"})});
    ASSERT_EQ(inserted.count(), 2);
    // The arguments of rowsInserted are parent, first and last. One row was there already, so a
    // batch of two takes rows 1 to 2.
    EXPECT_EQ(inserted[1][1].toInt(), 1);
    EXPECT_EQ(inserted[1][2].toInt(), 2);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 0) << "the rows shown before a batch are not told they changed";
    // Row 2, column 2 is the second metric of the third record. Its text is no number, and both
    // the display role and the raw role must hand it over as it came.
    EXPECT_EQ(grid->Records().index(2, 2).data().toString(), QStringLiteral("f"));
    EXPECT_EQ(grid->Records().index(2, 2).data(RecordsTableModel::RawValueRole).toString(), QStringLiteral("f"));
    records->ClearRecords();
    EXPECT_EQ(grid->Records().rowCount(), 0);
}

namespace {

// Counts the paint events of a widget.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets the event go on to the widget, so counting does not stop it from
        // painting.
        return false;
    }
};

// Hours count from 1 January 2024, 00:00. HourlyRecords(100, 100) therefore starts on day 1 + 100
// / 24 = 5 at hour 100 % 24 = 4, directly after the last record of HourlyRecords(0, 100).
std::vector<Record> HourlyRecords(int first, int count) {
    std::vector<Record> batch;
    for (int hour = first; hour < first + count; ++hour)
        batch.push_back(RecordAt(2024, 1, 1 + hour / 24, hour % 24, {"1", "2"}));
    return batch;
}

}  // namespace

TEST_F(RecordsGridTest, ABatchAppendedBelowTheRowsInViewRepaintsNoCellButOneInsideTheViewDoes) {
    grid->resize(600, 300);
    grid->show();
    records->AppendRecords(HourlyRecords(0, 100));
    // The first paints must be over before the counter is installed, or they would be counted
    // against the second batch.
    QApplication::processEvents();
    ASSERT_LT(grid->rowAt(grid->viewport()->height() - 1), 99) << "the first batch fills the view";
    PaintCounter viewport(grid->viewport());
    const int scrollRange = grid->verticalScrollBar()->maximum();

    records->AppendRecords(HourlyRecords(100, 100));
    QApplication::processEvents();
    EXPECT_EQ(viewport.paints, 0);
    EXPECT_GT(grid->verticalScrollBar()->maximum(), scrollRange) << "the scroll bar takes the new rows";

    records->ClearRecords();
    // Three rows leave empty space in a grid 300 high, so the next three land where the user can
    // see them.
    records->AppendRecords(HourlyRecords(0, 3));
    QApplication::processEvents();
    // Clearing and refilling have painted already; only the paints caused by the next batch may
    // count.
    viewport.paints = 0;
    records->AppendRecords(HourlyRecords(3, 3));
    QApplication::processEvents();
    EXPECT_GT(viewport.paints, 0) << "rows that arrive inside the view are drawn";
}

TEST_F(RecordsGridTest, CopiesTheVisibleColumnsInDisplayOrderAndTheRowsTopDown) {
    records->AppendRecords(
        std::vector<Record>{RecordAt(2024, 1, 1, 0, {"a1", "b1"}), RecordAt(2024, 1, 2, 0, {"a2", "b2"})});
    // The date column is hidden and "Sun Lat" moved to the front, so display order differs from
    // model order and a copy that followed the model would fail.
    grid->SetColumnVisible(0, false);
    grid->SetColumnDisplayIndex(2, 0);
    EXPECT_FALSE(grid->CopyRecordsAsTabDelimitedCmd()->CanExecute());
    // The lower row is selected first on purpose: the copied text must follow the rows' positions,
    // not the order in which they were selected.
    grid->selectionModel()->select(grid->Records().index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->Records().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(grid->CopyRecordsAsTabDelimitedCmd()->CanExecute());
    grid->CopyRecordsAsTabDelimitedCmd()->Execute();
    // The header line comes first, cells are parted by tabs, and every line ends in CR LF, the
    // last one too.
    EXPECT_EQ(services.clipboard->text, "Sun Lat\tSun Lon\r\nb1\ta1\r\nb2\ta2\r\n");
}

namespace {

// Rows without records that count how often the grid asks for an index.
class IndexCountingModel final : public QAbstractTableModel {
public:
    // 200,000 rows of 3 columns make 600,000 cells, so code that visits each selected cell stands
    // out at once against the limit of 10 requests.
    int rowCount(const QModelIndex& = {}) const override { return 200'000; }
    int columnCount(const QModelIndex& = {}) const override { return 3; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        ++requests;
        return QAbstractTableModel::index(row, column, parent);
    }
    // Mutable because index() is const in Qt's interface and still has to count.
    mutable long requests = 0;
};

}  // namespace

TEST_F(RecordsGridTest, EnablingCopyDoesNotWalkALargeSelection) {
    IndexCountingModel rows;
    grid->setModel(&rows);
    grid->selectAll();
    // Selecting may itself ask for indexes; the limit applies to the enabling check alone.
    rows.requests = 0;
    EXPECT_TRUE(grid->CanCopyRecords());
    EXPECT_LT(rows.requests, 10);
    grid->clearSelection();
    EXPECT_FALSE(grid->CanCopyRecords());
    // The counting model is local to this test while the grid lives on in the fixture, so the grid
    // gets its usual model back before the local one ends.
    grid->setModel(&grid->Records());
}

TEST_F(RecordsGridTest, AClipboardFailureIsReportedWithItsCause) {
    records->AppendRecords(std::vector<Record>{RecordAt(2024, 1, 1, 0, {"a", "b"})});
    grid->SelectRow(0);
    services.clipboard->fail = true;
    grid->CopyRecordsAsMarkdownCmd()->Execute();
    // Stops the test unless exactly one message was reported, since the next lines read element 0.
    // The message carries the cause given by the clipboard, and the operation is recorded beside
    // it.
    ASSERT_EQ(services.reporter->messages.size(), 1u);
    EXPECT_EQ(services.reporter->messages[0], "Failed to copy to clipboard: clipboard busy");
    EXPECT_EQ(services.reporter->operations[0], "copying records to the clipboard as Markdown");
}

TEST_F(RecordsGridTest, AUserDragKeepsDateTimeFirstAndSavesTheLayout) {
    Ulzo::StudyLayouts::DataGridLayoutManager manager("Layout", nullptr);
    LayoutStudy study;
    // Manager and study must both be in place before the section moves, because the drag itself
    // triggers the save that is checked below.
    grid->SetDataGridLayoutManager(&manager);
    grid->SetLayoutHolder(&study);
    // Moving the last section to the front would give the order 2, 0, 1. The grid puts the date
    // column back at 0, which leaves column 2 at display index 1 and column 1 at the end.
    grid->horizontalHeader()->moveSection(2, 0);  // as a drag by the user
    EXPECT_EQ(grid->ColumnDisplayIndex(0), 0);
    EXPECT_EQ(grid->ColumnDisplayIndex(2), 1);
    ASSERT_EQ(study.layout->ColumnLayouts().Count(), 3u);
    EXPECT_EQ(study.layout->ColumnLayouts()[2]->DisplayIndex(), 1);
}

TEST_F(RecordsGridTest, TheColumnMenuSavesOnlyWhenAColumnChanged) {
    Ulzo::StudyLayouts::DataGridLayoutManager manager("Layout", nullptr);
    LayoutStudy study;
    grid->SetDataGridLayoutManager(&manager);
    grid->SetLayoutHolder(&study);
    int saves = 0;
    // Counts change signals of the list, not saves, which is why a real change is tested as more
    // than zero and not as exactly one.
    QObject::connect(&study.layout->ColumnLayouts(), &Ulzo::StudyLayouts::ColumnLayoutList::Changed, [&] { ++saves; });

    // The menu is never shown here, so the opened and closed handlers are called by hand, around
    // the ticking as in real use. Box 1 belongs to column 1, and the caller owns the menu and
    // deletes it.
    auto toggleAndClose = [&](std::vector<bool> states) {
        QMenu* menu = grid->CreateColumnSelectionMenu();
        grid->OnColumnSelectionMenuOpened();
        auto* box = menu->findChildren<QCheckBox*>().at(1);
        for (bool state : states) box->setChecked(state);
        grid->OnColumnSelectionMenuClosed();
        delete menu;
    };
    toggleAndClose({});
    // Unticking and ticking again ends in the state the menu opened with, so nothing may be saved:
    // the comparison is between opening and closing, not per click.
    toggleAndClose({false, true});
    EXPECT_EQ(saves, 0);
    toggleAndClose({false});
    EXPECT_GT(saves, 0);
    EXPECT_FALSE(grid->IsColumnVisible(1));
    EXPECT_FALSE(study.layout->ColumnLayouts()[1]->IsVisible());
}

TEST_F(RecordsGridTest, UnavailableColumnsCannotBeTickedInTheColumnMenu) {
    // Set before the menu is built, so that the new boxes can take their enabled state from it.
    grid->Records().Column(2).IsAvailable = false;
    std::unique_ptr<QMenu> menu(grid->CreateColumnSelectionMenu());
    const auto boxes = menu->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_TRUE(boxes[1]->isEnabled());
    EXPECT_FALSE(boxes[2]->isEnabled());
}

// Every entry of the copy menu carries the copy icon, drawn from the
// application's shape resource, enabled or not.
TEST_F(RecordsGridTest, EveryEntryOfTheCopyMenuShowsTheCopyIcon) {
    // Registered before the menu is created. The shape is a filled square, so the middle of the 16
    // by 16 picture, pixel (8, 8), must have some opacity once the shape is drawn.
    Ulzo::DialogServices::ApplicationResources::Instance().Resources().AddGeometry("CopyItemGeometry",
                                                                                   "M0,0 L10,0 L10,10 L0,10 Z");
    std::unique_ptr<QMenu> menu(grid->CreateRecordsCopyMenu());
    ASSERT_EQ(menu->actions().size(), 4);
    for (QAction* entry : menu->actions()) {
        const QImage icon = entry->icon().pixmap(QSize(16, 16)).toImage();
        ASSERT_FALSE(icon.isNull()) << entry->text().toStdString();
        EXPECT_GT(qAlpha(icon.pixel(8, 8)), 0) << entry->text().toStdString() << ": the shape is drawn";
    }
}

// Each column's box in the column menu shows its whole header, 12 in from the
// left of its entry and 5 clear of the entry's right end, in an entry 26 high.
TEST_F(RecordsGridTest, TheColumnMenuShowsEveryHeaderWholeWithinItsEntrysPadding) {
    grid->Records().AppendColumn(MetricColumn(2, "Neptune Longitude"));
    QMenu* menu = grid->CreateColumnSelectionMenu();
    // Only a menu that has been shown and laid out has real entry positions to compare.
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    for (QAction* entry : menu->actions()) {
        const QRect place = menu->actionGeometry(entry);
        QWidget* shown = static_cast<QWidgetAction*>(entry)->defaultWidget();
        // An entry's widget may be the check box itself or a container around it; both forms are
        // accepted.
        auto* box = qobject_cast<QCheckBox*>(shown);
        if (!box) box = shown->findChild<QCheckBox*>();
        ASSERT_NE(box, nullptr);
        // Maps the box into the menu's coordinates, the same ones actionGeometry uses, so the
        // paddings can be read off as plain differences.
        const QRect drawn(box->mapTo(menu, QPoint()), box->size());
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        EXPECT_GE(drawn.left() - place.left(), 12) << box->text().toStdString();
        EXPECT_LE(drawn.right(), place.right() - 5) << box->text().toStdString();
        EXPECT_EQ(place.height(), 26) << box->text().toStdString();
    }
    menu->close();
}

// An empty grid shows nothing a Tab stop could mark: Tab passes it by until
// it holds rows, and again once they are cleared.
TEST_F(RecordsGridTest, TabPassesAnEmptyGridBy) {
    FieldsAroundGrid stage(*grid);
    ASSERT_TRUE(stage.Shown());
    QLineEdit* before = stage.before;
    QLineEdit* after = stage.after;
    // Puts the focus back on the first field each time, so that the three answers do not depend on
    // where the Tab before them ended.
    const auto tabFromBefore = [&] {
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tabFromBefore(), after) << "empty";
    records->AppendRecords(std::vector<Record>{RecordAt(2024, 1, 1, 0, {"a", "b"})});
    EXPECT_EQ(tabFromBefore(), grid.get()) << "with a row";
    records->ClearRecords();
    EXPECT_EQ(tabFromBefore(), after) << "cleared";
}

TEST_F(RecordsGridTest, TheGridAndTheStudysRecordsGoAwayInEitherOrder) {
    records->AppendRecords(std::vector<Record>{RecordAt(2024, 1, 1, 0, {"a", "b"}), RecordAt(2024, 1, 2, 0, {"c", "d"})});
    grid->SelectRow(1);
    ASSERT_EQ(grid->model(), records.get());

    // The study's records go first: the grid shows none, keeps the columns
    // the view set up and still answers.
    records.reset();
    // With its source gone the grid falls back to a model of its own, so model() is never left
    // pointing at the destroyed records. The three columns from SetUp are still there, while
    // selection, copying and searching report that there is nothing to act on.
    EXPECT_EQ(grid->model(), &grid->Records());
    EXPECT_EQ(grid->Records().rowCount(), 0);
    EXPECT_EQ(grid->Records().columnCount(), 3);
    EXPECT_EQ(grid->SelectedRecord(), nullptr);
    EXPECT_FALSE(grid->CanCopyRecords());
    EXPECT_FALSE(grid->FindNearestEventCmd()->CanExecute());

    // The grid goes first: the records no longer reach it.
    records = std::make_unique<RecordsTableModel>();
    grid->SetRecords(records.get());
    grid.reset();
    // Appending sends signals to whoever is still connected; the grid has been destroyed and must
    // not be among them.
    records->AppendRecords(std::vector<Record>{RecordAt(2024, 1, 3, 0, {"e", "f"})});
    EXPECT_EQ(records->rowCount(), 1);
}

TEST_F(RecordsGridTest, AColumnIsNeverNarrowerThanItsWidestCell) {
    // What the cell's own delegate asks for its text, with the grid line.
    auto needed = [&](int row, int column) {
        QStyleOptionViewItem option;
        option.initFrom(grid.get());
        option.widget = grid.get();
        option.font = grid->font();
        const QModelIndex index = grid->model()->index(row, column);
        return grid->itemDelegateForIndex(index)->sizeHint(option, index).width() + (grid->showGrid() ? 1 : 0);
    };
    const std::string wide = "-1234567.8901234567";
    // The record holds three values while the grid has two metric columns. The wide third value
    // stays unseen until its column is added at the end of the test.
    records->AppendRecords(std::vector<Record>{RecordAt(2024, 1, 1, 0, {"1", "2", wide})});
    const int narrow = grid->columnWidth(1);
    // The wide text arrives in a later batch, in the middle of it.
    std::vector<Record> batch;
    // Days 2 to 199 give 198 records, with the wide text at day 100, which is position 98 of the
    // batch. One row is there already, so it lands in row 99.
    for (int day = 2; day < 200; ++day)
        batch.push_back(RecordAt(2024, 1, 1 + day % 28, 0, {day == 100 ? wide : "3", "4", wide}));
    records->AppendRecords(batch);
    const int wideRow = 99;
    ASSERT_EQ(grid->model()->index(wideRow, 1).data().toString().toStdString(), wide);
    ASSERT_GT(needed(wideRow, 1), narrow) << "the text is wider than the column's own range";
    EXPECT_GE(grid->columnWidth(1), needed(wideRow, 1));
    // Ten pixels is far too little; the grid must push the section back to at least what its
    // widest cell needs.
    grid->horizontalHeader()->resizeSection(1, 10);
    EXPECT_GE(grid->columnWidth(1), needed(wideRow, 1)) << "nor can a drag cut it";
    EXPECT_LT(grid->columnWidth(2), needed(wideRow, 1)) << "the other columns keep their own width";

    // A column added once the rows are shown, as when a metric is chosen after the run.
    grid->Records().AppendColumn(MetricColumn(2, "Sun Dist"));
    // The rows came before the column, so adding a column has to measure the rows already present
    // and not only later arrivals.
    EXPECT_GE(grid->columnWidth(3), needed(wideRow, 3));
}

TEST_F(RecordsGridTest, AColumnIsNeverNarrowerThanItsHeaderNeeds) {
    RecordColumnDefinition narrow = MetricColumn(2, "Mercury Longitude");
    // The range of 40 to 60 is too small for this header with 10 pixels of padding on each side.
    // The header's need must win over MaxWidth, even when the section is set to exactly 60.
    narrow.MinWidth = 40;
    narrow.MaxWidth = 60;
    grid->Records().AppendColumn(narrow);
    grid->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 5px 10px; }"));
    QHeaderView* header = grid->horizontalHeader();
    const int column = grid->Records().columnCount() - 1;
    header->resizeSection(column, narrow.MaxWidth);
    EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << "the header text shows whole";
    EXPECT_GT(header->sectionSize(column), narrow.MaxWidth);
}

TEST_F(RecordsGridTest, AHeaderWiderThanItsColumnWrapsAndTheStripGrowsToIt) {
    grid->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 5px 10px; }"));
    grid->resize(800, 200);
    grid->show();
    auto* header = qobject_cast<Ulzo::Controls::WrappingHeaderView*>(grid->horizontalHeader());
    ASSERT_NE(header, nullptr);
    QApplication::processEvents();
    // The height with only short headers, padding included. It is the base for both the growth and
    // the later shrinking.
    const int oneLine = header->height();

    RecordColumnDefinition fits = MetricColumn(2, "Moon Sign");
    fits.MinWidth = 40;
    fits.MaxWidth = 400;
    grid->Records().AppendColumn(fits);
    RecordColumnDefinition tooLong = MetricColumn(3, "Mercury Longitude Speed");
    tooLong.MinWidth = 40;
    tooLong.MaxWidth = 100;
    grid->Records().AppendColumn(tooLong);
    QApplication::processEvents();

    // The two new columns are the last ones: last - 1 can grow up to 400 and stays on one line,
    // last is held near 100 and has to wrap.
    const int last = grid->Records().columnCount() - 1;
    EXPECT_EQ(header->sectionSize(last - 1), header->UnwrappedSectionWidth(last - 1)) << "a header that fits its range";
    EXPECT_LT(header->sectionSize(last), header->UnwrappedSectionWidth(last));
    // The one-line height already includes the padding, so three lines add two text heights to it.
    EXPECT_GE(header->height(), oneLine + 2 * header->fontMetrics().height()) << "three lines: the strip grows";
    EXPECT_EQ(header->defaultAlignment() & Qt::AlignVertical_Mask, Qt::AlignBottom);

    grid->SetColumnVisible(static_cast<std::size_t>(last), false);
    QApplication::processEvents();
    EXPECT_EQ(header->height(), oneLine) << "and shrinks back when that column goes";
}

// Tab moves between cells, as in any table; Ctrl+Tab and Ctrl+Shift+Tab are
// the keyboard's way out, where the grid used to keep them for its cells.
TEST_F(RecordsGridTest, CtrlTabLeavesTheGridBothWaysWhileTabStaysInIt) {
    records->AppendRecords(std::vector<Record>{RecordAt(2024, 1, 1, 0, {"a", "b"}), RecordAt(2024, 1, 2, 0, {"c", "d"})});
    FieldsAroundGrid stage(*grid);
    ASSERT_TRUE(stage.Shown());
    QLineEdit* before = stage.before;
    QLineEdit* after = stage.after;
    // Sets the current cell as well as the focus, because plain Tab moves from the current cell
    // and the test needs a known start.
    const auto focusGridAt = [&](int column) {
        grid->setFocus(Qt::OtherFocusReason);
        grid->setCurrentIndex(grid->Records().index(0, column));
    };

    focusGridAt(0);
    QTest::keyClick(grid.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid.get());
    EXPECT_EQ(grid->currentIndex().column(), 1);

    QTest::keyClick(grid.get(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), after);
    // Ctrl+Tab has just taken the focus to the field after the grid, so the way back starts from
    // inside the grid again.
    focusGridAt(1);
    // Qt reports Tab with Shift as Key_Backtab, so the backward way out is sent as that key with
    // both modifiers.
    QTest::keyClick(grid.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(RecordsGridTest, ALargeArrivalIsMeasuredOverEveryRowAFewMillisecondsAtATime) {
    auto needed = [&](int row, int column) {
        QStyleOptionViewItem option;
        option.initFrom(grid.get());
        option.widget = grid.get();
        const QModelIndex index = grid->model()->index(row, column);
        return grid->itemDelegateForIndex(index)->sizeHint(option, index).width() + (grid->showGrid() ? 1 : 0);
    };
    // One wide text deep in a large batch: a spread of rows would miss it.
    constexpr int Rows = 100'000;
    // Far enough down that neither the first rows nor a thin sample would meet it; only a
    // measurement of every row finds the width.
    constexpr int WideRow = 77'777;
    std::vector<Record> batch;
    batch.reserve(Rows);
    for (int row = 0; row < Rows; ++row)
        batch.push_back(RecordAt(2024, 1, 1, 0, {row == WideRow ? "-1234567.8901234567" : "12.34567", "1.5"}));
    records->AppendRecords(batch);
    // Must be checked before any event is processed, since the rest of the measuring goes on in
    // the event loop.
    EXPECT_FALSE(grid->HasMeasuredEveryCell()) << "the first turn measures only the first rows";
    EXPECT_LT(grid->columnWidth(1), needed(WideRow, 1));
    // The turns are capped, so a measurement that never ends fails the next assertion instead of
    // hanging the run.
    for (int turn = 0; turn < 10000 && !grid->HasMeasuredEveryCell(); ++turn) QApplication::processEvents();
    ASSERT_TRUE(grid->HasMeasuredEveryCell());
    // Equal, not merely wide enough: after the full measurement the column takes what its widest
    // cell needs and no more.
    EXPECT_EQ(grid->columnWidth(1), needed(WideRow, 1)) << "the widest cell decides";
    EXPECT_EQ(grid->columnWidth(2), RecordColumnDefinition{}.MinWidth) << "a column of narrow cells keeps its own width";

    // A later, narrower batch leaves the column as wide as it is.
    const int wide = grid->columnWidth(1);
    records->AppendRecords(std::vector<Record>{RecordAt(2024, 1, 2, 0, {"1", "2"})});
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(1), wide);
}

TEST_F(RecordsGridTest, AHeaderSectionIsSizedOncePerTextWidthFontAndStyle) {
    grid->resize(800, 200);
    grid->show();
    QApplication::processEvents();
    auto* header = qobject_cast<Ulzo::Controls::WrappingHeaderView*>(grid->horizontalHeader());
    ASSERT_NE(header, nullptr);
    // Returns how many section sizes were measured anew because of the change. Each size is asked
    // for three more times, so an answer that was not kept would raise the count above what the
    // change alone explains.
    auto hintsAfter = [&](const std::function<void()>& change) {
        const int before = header->SectionSizesMeasured();
        change();
        QApplication::processEvents();
        // The table asks again and again, as it does on every layout.
        for (int ask = 0; ask < 3; ++ask) {
            header->sizeHint();
            for (int section = 0; section < header->count(); ++section) header->sectionSizeHint(section);
        }
        return header->SectionSizesMeasured() - before;
    };
    EXPECT_EQ(hintsAfter([] {}), 0) << "nothing changed";
    EXPECT_EQ(hintsAfter([&] { header->resizeSection(2, header->sectionSize(2) + 30); }), 1) << "one section resized";

    const int shortWord = header->sectionSizeHint(1);
    EXPECT_EQ(hintsAfter([&] {
        grid->Records().Column(1).Header = QStringLiteral("Sun Longitude");
        // The header text is a plain field and announces nothing when written, so the test sends
        // the model's signal that makes the header drop its kept size for section 1.
        emit grid->Records().headerDataChanged(Qt::Horizontal, 1, 1);
    }), 1) << "one header text changed";
    EXPECT_GT(header->sectionSizeHint(1), shortWord);

    const int plain = header->sectionSizeHint(1);
    QFont larger = header->font();
    // QFontInfo gives the pixel size in use even when the font was set in points, where
    // QFont::pixelSize would return -1.
    larger.setPixelSize(2 * QFontInfo(larger).pixelSize());
    EXPECT_GE(hintsAfter([&] { header->setFont(larger); }), header->count()) << "a new font";
    EXPECT_GT(header->sectionSizeHint(1), plain);

    const int unpadded = header->sectionSizeHint(1);
    // A style sheet can change any section's padding, so every section must be measured at least
    // once more; 30 pixels on each side must also show in the hint.
    EXPECT_GE(hintsAfter([&] { grid->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 5px 30px; }")); }),
              header->count())
        << "a new style, as a theme brings";
    EXPECT_GT(header->sectionSizeHint(1), unpadded);
}
