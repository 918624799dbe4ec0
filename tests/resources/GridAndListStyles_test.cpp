/*
 * Renders styled grids, lists, cards, splitters and clip frames off screen and compares sampled
 * pixels, and a few sizes, with the active theme. Tests that read colours first set the variant on
 * the shared AppTheme instance, then build new widgets, so each widget is styled under the variant
 * it is checked against. A widget gets its style classes, is shown, and is grabbed into an image.
 * Fades are checked twice: one grab straight after the change must still show the old colour, then
 * LooksSettle gets a predicate that grabs afresh and looks for the final one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFrame>
#include <QHeaderView>
#include <QHoverEvent>
#include <QListView>
#include <QMainWindow>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "ColourBlend.h"
#include "LooksSettle.h"
#include "ThemeFixture.h"
#include "controls/RoundedClipFrame.h"
#include "controls/WidgetMarkers.h"
#include "resources/ColorSets.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;

namespace {

// The model belongs to `parent` and goes with it, since setModel does not take ownership. Cells
// hold no text, so a pixel sampled inside a row shows only its fill.
QStandardItemModel* Rows(QObject* parent, int count, int columns = 1) {
    auto* model = new QStandardItemModel(count, columns, parent);
    model->setHorizontalHeaderLabels(QStringList(columns, QStringLiteral("Head")));
    return model;
}

// Dresses `list` as a "listBox" of `rows` empty rows, shows it at `size` and
// says whether it is on screen.
bool ShowListBox(QListView& list, int rows, QSize size) {
    Ulzo::Controls::SetStyleClasses(&list, QStringLiteral("listBox"));
    list.setModel(Rows(&list, rows));
    list.resize(size);
    list.show();
    // False means the window was not exposed before the wait ran out; callers assert on it, as
    // hover and fade checks need a window on screen.
    return QTest::qWaitForWindowExposed(&list);
}

}  // namespace

using GridAndListStylesTest = ThemeTest;

TEST_F(GridAndListStylesTest, ADisplayGridShowsItsHeaderStripAndSelectedRowsInTheThemesColours) {
    struct Case {
        ThemeVariant Variant;
        QRgb Header;
    };
    // The header colours are fixed ARGB values here rather than theme lookups, so a change to the
    // theme's own header colour makes this test fail.
    for (const Case& c : {Case{ThemeVariant::Light, 0xFFF1F3F6}, Case{ThemeVariant::Dark, 0xFF212932}}) {
        AppTheme::Instance().SetVariant(c.Variant);
        QTableView grid;
        Ulzo::Controls::SetStyleClasses(&grid, QStringLiteral("displayDataGrid"));
        grid.setModel(Rows(&grid, 3, 2));
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.resize(300, 200);
        grid.show();
        grid.selectRow(1);
        // A grab paints the widget into a pixmap by itself, so this test does not wait for the
        // window to be exposed.
        const QImage image = grid.grab().toImage();

        const QHeaderView* header = grid.horizontalHeader();
        // Three pixels in from the corner is past any thin border and still inside the padding, so
        // the sample misses the header text.
        EXPECT_EQ(image.pixel(header->geometry().left() + 3, header->geometry().top() + 3), c.Header);
        // The header's padding is 5 above and below the text, 10 on either side.
        EXPECT_GE(header->sizeHint().height(), grid.fontMetrics().height() + 10);
        EXPECT_GE(header->sectionSizeHint(0), grid.fontMetrics().horizontalAdvance(QStringLiteral("Head")) + 20);

        // visualRect counts from the viewport, but the image covers the whole grid. With a
        // viewport at (0, 30), a row at y 40 lies at y 70 in the image.
        const QRect selected = grid.visualRect(grid.model()->index(1, 0)).translated(grid.viewport()->pos());
        const QColor expected =
            Over(Key("SystemAccentColorLight2", c.Variant), 0.6, Key("ContentBackgroundColor", c.Variant));
        // The blended fill may be off by 2 because of rounding. The plain colours below involve no
        // blend and must match exactly.
        EXPECT_LE(Distance(image.pixelColor(selected.left() + 3, selected.center().y()), expected), 2)
            << image.pixelColor(selected.left() + 3, selected.center().y()).name().toStdString() << " "
            << expected.name().toStdString();
        const QRect other = grid.visualRect(grid.model()->index(2, 0)).translated(grid.viewport()->pos());
        EXPECT_EQ(image.pixel(other.left() + 3, other.center().y()), Key("ContentBackgroundColor", c.Variant).rgb());
        // The grid draws its lines through the cells: one along the right edge of each.
        EXPECT_EQ(image.pixel(other.right(), other.center().y()), Key("ControlStrokeColorDefault", c.Variant).rgb());
    }
}

TEST_F(GridAndListStylesTest, ListRowsAre26HighWithAHoverAndAnAccentSelectionFill) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        QListView list;
        ASSERT_TRUE(ShowListBox(list, 4, QSize(200, 200)));
        for (int row = 0; row < 4; ++row) EXPECT_EQ(list.visualRect(list.model()->index(row, 0)).height(), 26);

        list.setCurrentIndex(list.model()->index(0, 0));
        const QRect hovered = list.visualRect(list.model()->index(2, 0));
        QTest::mouseMove(list.viewport(), hovered.center());
        // `at` captures this variable by reference, so each later assignment to `image` changes
        // what it reads. Grab again before calling it, or it reports the old picture.
        QImage image = list.grab().toImage();
        const auto at = [&](int row) {
            const QRect rect = list.visualRect(list.model()->index(row, 0)).translated(list.viewport()->pos());
            return image.pixelColor(rect.right() - 3, rect.center().y());
        };
        const QColor ground = Key("ContentBackgroundColor", variant);
        // Row 1 is neither selected nor under the pointer, so it gives the plain ground the other
        // rows are compared with.
        EXPECT_EQ(at(1).rgb(), ground.rgb());
        // The fill starts from nothing: seen at once, before the event loop turns.
        const auto hoverOn = [&list](int row) {
            const QPointF centre = list.visualRect(list.model()->index(row, 0)).center();
            // The hover event is sent directly to the viewport and handled before sendEvent
            // returns. No timer can run between it and the next grab, which therefore catches the
            // fade at its start.
            QHoverEvent move(QEvent::HoverMove, centre, list.viewport()->mapToGlobal(centre), centre);
            QApplication::sendEvent(list.viewport(), &move);
        };
        hoverOn(3);
        image = list.grab().toImage();
        EXPECT_EQ(at(3).rgb(), ground.rgb()) << "the hover fill fades in";
        hoverOn(2);
        const QColor selected = Over(Key("SystemAccentColorLight2", variant), 0.6, ground);
        // Hover and selection must both be finished in the same grab. `image` keeps the last one
        // taken.
        EXPECT_TRUE(LooksSettle([&] {
            image = list.grab().toImage();
            return at(2).rgb() == Key("SubtleFillColor", variant).rgb() && Distance(at(0), selected) <= 2;
        }));
        // Repeats the check on that last grab, so a timeout also reports the colours that were
        // actually seen.
        EXPECT_EQ(at(2).rgb(), Key("SubtleFillColor", variant).rgb());
        EXPECT_LE(Distance(at(0), selected), 2);

        // Moving on fades the fill out of the row left and into the next one.
        QTest::mouseMove(list.viewport(), list.visualRect(list.model()->index(3, 0)).center());
        EXPECT_TRUE(LooksSettle([&] {
            image = list.grab().toImage();
            return at(2).rgb() == ground.rgb() && at(3).rgb() == Key("SubtleFillColor", variant).rgb();
        }));
        EXPECT_EQ(at(2).rgb(), ground.rgb());
        EXPECT_EQ(at(3).rgb(), Key("SubtleFillColor", variant).rgb());
    }
}

TEST_F(GridAndListStylesTest, AListRowsSelectionFillFadesInAndOutOverAFewFrames) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        QListView list;
        ASSERT_TRUE(ShowListBox(list, 3, QSize(200, 120)));
        const QColor ground = Key("ContentBackgroundColor", variant);
        const QColor accent = Over(Key("SystemAccentColorLight2", variant), 0.6, ground);
        // Both rows are read from one grab, so the fade cannot move on between them.
        const auto shownIn = [&list](const QImage& image, int row) {
            const QRect rect = list.visualRect(list.model()->index(row, 0)).translated(list.viewport()->pos());
            return image.pixelColor(rect.right() - 3, rect.center().y());
        };
        // Takes a new grab on every call, so two calls can see different moments of a fade. Use
        // shownIn with one image to compare rows.
        const auto shown = [&](int row) { return shownIn(list.grab().toImage(), row); };
        // Guards the tolerances below. If accent and ground were only 5 apart, a fill that jumped
        // straight to the accent would still pass the "within 6 of ground" check.
        ASSERT_GT(Distance(accent, ground), 20);

        list.setCurrentIndex(list.model()->index(1, 0));
        EXPECT_LE(Distance(shown(1), ground), 6) << "the selection fill fades in from nothing";
        EXPECT_TRUE(LooksSettle([&] { return Distance(shown(1), accent) <= 2; }));

        // Moving the selection fades the fill out of the row left and into the new one.
        list.setCurrentIndex(list.model()->index(2, 0));
        const QImage moved = list.grab().toImage();
        // Right after the move the old row must still be near the accent and the new one near the
        // ground; the 6 leaves room for a first small step of the fade.
        EXPECT_LE(Distance(shownIn(moved, 1), accent), 6);
        EXPECT_LE(Distance(shownIn(moved, 2), ground), 6);
        EXPECT_TRUE(LooksSettle([&] {
            const QImage image = list.grab().toImage();
            return shownIn(image, 1).rgb() == ground.rgb() && Distance(shownIn(image, 2), accent) <= 2;
        }));
        EXPECT_EQ(shown(1).rgb(), ground.rgb());
        EXPECT_LE(Distance(shown(2), accent), 2);
    }
}

TEST_F(GridAndListStylesTest, APanelCardsOutlineFadesToTheColourOfItsState) {
    struct Case {
        // Picks the step taken below and labels failures; `Outline` is the theme key of the colour
        // the fade must end on.
        const char* Change;
        const char* Outline;
    };
    const Case cases[] = {{"selected", "SystemAccentColor"}, {"pointer over", "ControlStrokeColorSecondary"}};
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const Case& c : cases) {
            // A new card for each case, so the selected state of one cannot carry over into the
            // next.
            QFrame card;
            Ulzo::Controls::SetStyleClasses(&card, QStringLiteral("applicationPanel"));
            card.resize(200, 110);
            card.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
            // Wherever an earlier test left the pointer, it is off the card.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&card, &leave);
            // Reads the left edge halfway down, at (1, 55) for a card 110 high, well away from the
            // corners.
            const auto outline = [&card] { return card.grab().toImage().pixelColor(1, card.height() / 2); };
            const QColor rest = Key("ControlStrokeColorDefault", variant);
            // The card must have settled at rest before the change, or the check for the fade's
            // start would measure a fade still under way.
            EXPECT_TRUE(LooksSettle([&] { return outline().rgb() == rest.rgb(); }));

            // Wrapped in QByteArray to compare the text; == on two const char pointers would
            // compare addresses.
            if (QByteArray(c.Change) == "selected") {
                Ulzo::Controls::SetStyleClasses(&card, QStringLiteral("applicationPanel selected"));
            } else {
                // The card is a top-level window, so its local and window positions are the same
                // point; only the global one needs mapping.
                QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), card.mapToGlobal(QPointF(20, 20)));
                QApplication::sendEvent(&card, &enter);
            }
            EXPECT_LE(Distance(outline(), rest), 6) << c.Change << ": the outline fades from its colour at rest";
            EXPECT_TRUE(LooksSettle([&] { return outline().rgb() == Key(c.Outline, variant).rgb(); })) << c.Change;
        }
    }
}

// Checks geometry and alignment only, so it sets no variant and needs no grab.
TEST_F(GridAndListStylesTest, AnEditorGridHasAFixedHeaderStripWithItsTextAtTheLeft) {
    QTableView grid;
    Ulzo::Controls::SetStyleClasses(&grid, QStringLiteral("editorDataGrid"));
    grid.setModel(Rows(&grid, 2, 2));
    grid.resize(300, 200);
    grid.show();
    EXPECT_EQ(grid.horizontalHeader()->height(), 27);
    EXPECT_EQ(grid.horizontalHeader()->defaultAlignment(), Qt::AlignLeft | Qt::AlignBottom);
}

// The splitter between the studies list and the study area is a clear strip:
// no grip marks, only the window's ground, in either theme.
TEST_F(GridAndListStylesTest, ASplitterHandleShowsNothingButTheWindowsGround) {
    for (const auto variant : {ThemeVariant::Dark, ThemeVariant::Light}) {
        AppTheme::Instance().SetVariant(variant);
        QMainWindow window;
        // Created without a parent: setCentralWidget hands it to the window, and addWidget does
        // the same for the two panes, so all are freed with the window.
        auto* splitter = new QSplitter(Qt::Horizontal);
        splitter->setHandleWidth(15);
        splitter->addWidget(new QWidget);
        splitter->addWidget(new QWidget);
        window.setCentralWidget(splitter);
        window.resize(300, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // handle(1) is the one between the two panes; Qt keeps handle(0) hidden. Grabbing that
        // area through the window includes the ground painted behind the handle, which a grab of
        // the handle alone would leave out.
        const QImage strip =
            window.grab(QRect(splitter->handle(1)->mapTo(&window, QPoint()), splitter->handle(1)->size())).toImage();
        const QColor ground = Key("SolidBackgroundFillColorBase", variant);
        // Counts the differing pixels and asserts once, so a grip mark gives one failure with its
        // size instead of one for every pixel.
        int marked = 0;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x) marked += Distance(strip.pixelColor(x, y), ground) > 2 ? 1 : 0;
        EXPECT_EQ(marked, 0) << (variant == ThemeVariant::Dark ? "dark" : "light");
    }
}

// The records grid's frame rounds its top corners by 7 and cuts the header off
// there, with a 1-pixel outline along the left, top and right over the grid.
TEST_F(GridAndListStylesTest, ARoundedGridFrameClipsTheHeaderAtItsTopCornersUnderAThinOutline) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        QWidget window;
        // The window owns the frame, and the frame owns the layout and grid, so nothing is deleted
        // by hand.
        auto& frame = *new Ulzo::Controls::RoundedClipFrame(&window);
        Ulzo::Controls::SetStyleClasses(&frame, QStringLiteral("roundedGridClip"));
        auto* layout = new QVBoxLayout(&frame);
        // Without margins the grid reaches the frame's edges, so its header really lies under the
        // rounded corners and the outline.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* grid = new QTableView(&frame);
        Ulzo::Controls::SetStyleClasses(grid, QStringLiteral("displayDataGrid"));
        grid->setModel(Rows(grid, 3, 2));
        layout->addWidget(grid);
        // No layout holds the frame in the window, so it is sized by hand to fill it.
        frame.resize(300, 200);
        window.resize(300, 200);
        window.show();
        QApplication::processEvents();
        // The frame is grabbed rather than the window, so cut-off corners stay see-through instead
        // of showing the window's background.
        const QImage image = frame.grab().toImage();

        const QRgb header = Key("SystemChromeMediumColor", variant).rgb();
        const QRgb stroke = Key("ControlStrokeColorDefault", variant).rgb();
        const int right = image.width() - 1;
        // The outline is sampled at mid-edge, clear of the corner curves: x 150 of 300 here, y 100
        // of 200 for the sides.
        EXPECT_EQ(image.pixel(150, 0), stroke) << "the outline runs across the top";
        EXPECT_EQ(image.pixel(0, 100), stroke) << "and down the left";
        EXPECT_EQ(image.pixel(right, 100), stroke) << "and down the right";
        EXPECT_EQ(image.pixel(150, 3), header) << "the header lies just inside it";
        // With a radius of 7 the arc's centre is (7, 7). The middle of pixel (1, 1) is about 7.8
        // from it, so it falls outside the curve; the right corner mirrors this. Any alpha below
        // 255 passes, which allows for smoothed edges.
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1), QPoint(right, 0), QPoint(right - 1, 1)})
            EXPECT_LT(qAlpha(image.pixel(corner)), 255)
                << "the header is cut off at " << corner.x() << "," << corner.y();
        EXPECT_NE(image.pixel(150, image.height() - 1), stroke) << "the bottom has no line";
    }
}
