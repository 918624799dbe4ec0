/*
 * Checks which looks a focused widget wears depending on what brought the focus: a key, the
 * pointer or the program. A Stage puts the widget under test into a window next to a text field
 * that holds the focus first; Tab from that field moves the focus on, and the tests then read
 * either the marker property or pixels of a grabbed image. Looks fade, so a changed colour is
 * usually awaited with LooksSettle before it is compared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

#include "ColourBlend.h"
#include "LooksSettle.h"
#include "ThemeFixture.h"
#include "controls/WidgetMarkers.h"
#include "resources/ButtonPressEffect.h"
#include "resources/ColorSets.h"
#include "resources/FocusVisibility.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;

namespace {

// The contrast ratio of two opaque colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double channel) {
            // Undoes the sRGB curve, which is straight near black and a power above it. For black
            // against white the luminances are 0 and 1, giving 1.05 / 0.05 = 21.
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool KeyboardFocusShown(const QWidget* widget) { return widget->property(FocusVisibility::Property).toBool(); }

// A field, then the widget under test: Tab from the field brings the
// keyboard's focus, a click the pointer's.
struct Stage {
    // Declared before the field, whose initialiser needs it as parent. The window owns both the
    // field and the target, so the target has to be made with new and is gone once the stage is.
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);

    static constexpr QPoint OffEveryWindow{-1000, -1000};

    explicit Stage(QWidget* target) {
        QCursor::setPos(OffEveryWindow);  // where an earlier test may have left it over the target
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        // The target joins the window after the field and so follows it in the tab order; with a
        // button as target, a second Tab goes back to the field.
        layout->addWidget(target);
        target->setParent(&window);
        window.resize(260, 220);
        window.show();
        QApplication::setActiveWindow(&window);
        // The focus needs an active window. This is no ASSERT because those return from the
        // function in a way that a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::MouseFocusReason);
    }
    // The pointer is left off every window, so no later window opens hovered.
    ~Stage() { QCursor::setPos(OffEveryWindow); }

    // Tabs to the target, then waits until `settled`: its focused look has
    // faded in.
    template <class Condition>
    void TabIn(Condition settled) {
        QTest::keyClick(field, Qt::Key_Tab);
        // The condition is polled until it holds or the time runs out, so it should read the state
        // afresh and change nothing. A timeout is recorded but does not stop the test.
        EXPECT_TRUE(LooksSettle(settled)) << "the focused look settles";
    }
    QImage Grab() { return window.grab().toImage(); }
};

QStandardItemModel* Rows(QObject* parent, int count, int columns = 1) {
    auto* model = new QStandardItemModel(count, columns, parent);
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < columns; ++column)
            model->setItem(row, column, new QStandardItem(QStringLiteral("Row")));
    return model;
}

// A pixel of the item's rectangle, in the stage window's coordinates.
QColor ItemPixel(const QImage& image, const QAbstractItemView& view, const QModelIndex& index, QPoint offset) {
    // visualRect counts from the viewport, which lies inside the view's frame, so the point is
    // mapped up to the window before the image is read.
    const QRect rect = view.visualRect(index);
    return image.pixelColor(view.viewport()->mapTo(view.window(), rect.topLeft() + offset));
}

}  // namespace

using KeyboardFocusLooksTest = ThemeTest;

// Focus moved by the program follows the last input; a press inside the
// focused widget or leaving it takes the keyboard's look away.
TEST_F(KeyboardFocusLooksTest, OnlyTheKeyboardMarksTheFocus) {
    auto* button = new QPushButton(QStringLiteral("Go"));
    Stage stage(button);
    EXPECT_FALSE(KeyboardFocusShown(stage.field)) << "given by the pointer";

    stage.TabIn([&] { return button->hasFocus(); });
    ASSERT_TRUE(button->hasFocus());
    EXPECT_TRUE(FocusVisibility::IsShownOn(button));
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_FALSE(KeyboardFocusShown(button)) << "the focus left";
    EXPECT_TRUE(FocusVisibility::IsShownOn(stage.field));

    button->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(FocusVisibility::IsShownOn(button)) << "after a key, the program's focus is the keyboard's";
    // Press and release are sent apart to show that the look goes with the press already, before
    // the click is complete.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_FALSE(KeyboardFocusShown(button)) << "pressed with the pointer";
    QTest::mouseRelease(button, Qt::LeftButton);
    stage.field->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(KeyboardFocusShown(stage.field)) << "after a press, the program's focus is the pointer's";

    QTest::keyClick(stage.field, Qt::Key_Tab);
    EXPECT_TRUE(FocusVisibility::IsShownOn(button));
    // Space presses the button from the keyboard, which must not count as a press of the pointer.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(FocusVisibility::IsShownOn(button));
}

// The focus looks of these two differ too little from their rest to be seen,
// so the keyboard's focus also turns their border to the accent.
TEST_F(KeyboardFocusLooksTest, RunAndPresetsButtonsShowAnAccentBorderForTheKeyboardsFocusOnly) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const char* styleClass : {"runButton", "presetButton"}) {
            SCOPED_TRACE(std::string(styleClass) + (variant == ThemeVariant::Dark ? " dark" : " light"));
            auto* button = new QPushButton(QStringLiteral("Go"));
            Ulzo::Controls::SetStyleClasses(button, QString::fromLatin1(styleClass));
            Stage stage(button);
            // Grabs the window anew at each call. The button's geometry is in window coordinates
            // because the window is its parent, and the middle of the top edge is away from the
            // corners.
            const auto topEdge = [&] {
                return stage.Grab().pixelColor(button->geometry().center().x(), button->geometry().top());
            };
            const QColor accent = Key("SystemAccentColor", variant);
            EXPECT_GT(Distance(topEdge(), accent), 30) << "at rest";

            stage.TabIn([&] { return Distance(topEdge(), accent) <= 2; });
            EXPECT_LE(Distance(topEdge(), accent), 2) << "focused by Tab";

            QTest::mouseClick(button, Qt::LeftButton);
            // Past the press shrink, which moves the edge while it runs.
            const auto* press = qobject_cast<ButtonPressEffect*>(button->graphicsEffect());
            // The cast gives null for a missing effect or one of another type, and the condition
            // below dereferences it.
            ASSERT_NE(press, nullptr);
            EXPECT_TRUE(LooksSettle([&] { return !press->IsScaling() && Distance(topEdge(), accent) > 30; }));
            // The border must have gone because of the click, not because the button lost the
            // focus.
            ASSERT_TRUE(button->hasFocus());
            EXPECT_GT(Distance(topEdge(), accent), 30) << "focused, then clicked";
        }
    }
}

TEST_F(KeyboardFocusLooksTest, AListRowReachedByTheKeyboardShowsTheSubtleFillOrARingWhenSelected) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        SCOPED_TRACE(variant == ThemeVariant::Dark ? "dark" : "light");
        AppTheme::Instance().SetVariant(variant);
        auto* list = new QListView;
        Ulzo::Controls::SetStyleClasses(list, QStringLiteral("listBox"));
        QStandardItemModel* rows = Rows(list, 4);
        QPixmap icon(14, 14);
        icon.fill(Qt::darkCyan);
        for (int number = 0; number < rows->rowCount(); ++number) rows->item(number)->setIcon(icon);
        list->setModel(rows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        Stage stage(list);
        const auto row = [list](int number) { return list->model()->index(number, 0); };
        const QColor ground = Key("ContentBackgroundColor", variant);

        const QColor subtle = Key("SubtleFillColor", variant);
        // Samples 20 pixels in from the list's right edge, clear of the icon and the short text,
        // so the colour is the row's own fill.
        const auto restOf = [&](const QImage& image, int number) {
            return ItemPixel(image, *list, row(number), {list->width() - 20, 13});
        };
        stage.TabIn([&] {
            const QImage image = stage.Grab();
            return restOf(image, 0).rgb() == subtle.rgb() && restOf(image, 1).rgb() == ground.rgb();
        });
        ASSERT_TRUE(list->hasFocus());
        // Tab makes the first row current without selecting it, so the fill checked next comes
        // from the focus and not from a selection.
        ASSERT_EQ(list->currentIndex(), row(0));
        ASSERT_FALSE(list->selectionModel()->isSelected(row(0)));
        QImage image = stage.Grab();
        EXPECT_EQ(ItemPixel(image, *list, row(0), {list->width() - 20, 13}).rgb(),
                  Key("SubtleFillColor", variant).rgb());
        EXPECT_EQ(ItemPixel(image, *list, row(1), {list->width() - 20, 13}).rgb(), ground.rgb());

        // The selection's fill at rest.
        const QColor selectedFill = Over(Key("SystemAccentColorLight2", variant), 0.6, ground);
        // In single selection the arrow key moves the current row and selects it. Both rows
        // change, so the wait covers the one left as well as the one reached.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_TRUE(LooksSettle([&] {
            const QImage image = stage.Grab();
            return restOf(image, 0).rgb() == ground.rgb() && Distance(restOf(image, 1), selectedFill) <= 2;
        }));
        ASSERT_TRUE(list->selectionModel()->isSelected(row(1)));
        image = stage.Grab();
        EXPECT_EQ(ItemPixel(image, *list, row(0), {list->width() - 20, 13}).rgb(), ground.rgb()) << "left behind";
        // The ring goes round the whole row, icon and all, and stands out
        // from the selection's fill.
        const QRect selected = list->visualRect(row(1));
        const QColor fill = ItemPixel(image, *list, row(1), {selected.width() - 20, 13});
        // One point on each side of the row, as offsets from its top left corner; the last column
        // and row are width - 1 and height - 1. A contrast of 1 would mean the ring has the fill's
        // colour.
        const QPoint edges[] = {{0, 13}, {selected.width() - 1, 13}, {selected.width() - 20, 0},
                                {selected.width() - 20, selected.height() - 1}};
        for (const QPoint edge : edges)
            EXPECT_GE(Contrast(ItemPixel(image, *list, row(1), edge), fill), 3.0)
                << "the selected row's ring at " << edge.x() << "," << edge.y();

        // Mouse events of an item view go to its viewport, and visualRect is in the viewport's
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row(3)).center());
        EXPECT_TRUE(LooksSettle([&] { return Distance(restOf(stage.Grab(), 3), selectedFill) <= 2; }));
        ASSERT_TRUE(list->selectionModel()->isSelected(row(3)));
        image = stage.Grab();
        EXPECT_EQ(ItemPixel(image, *list, row(3), {0, 13}).rgb(),
                  ItemPixel(image, *list, row(3), {list->width() - 20, 13}).rgb())
            << "a clicked row has no ring";
    }
}

TEST_F(KeyboardFocusLooksTest, AGridsCellsWearNoFocusRingWhateverGaveTheFocus) {
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    auto* grid = new QTableView;
    Ulzo::Controls::SetStyleClasses(grid, QStringLiteral("displayDataGrid"));
    grid->setModel(Rows(grid, 3, 2));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Stage stage(grid);
    const auto cell = [grid](int row, int column) { return grid->model()->index(row, column); };
    // The cells as they look without the focus, to set each focused look against.
    grid->selectionModel()->setCurrentIndex(cell(1, 0), QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);
    // Grabs the viewport without the frame, so a focus look on the grid's border would not affect
    // the comparison.
    const auto cells = [grid] { return grid->viewport()->grab().toImage(); };
    const QImage unfocused = cells();

    stage.TabIn([grid] { return grid->hasFocus(); });
    ASSERT_TRUE(grid->hasFocus());
    ASSERT_TRUE(Ulzo::Resources::FocusVisibility::IsShownOn(grid)) << "the keyboard brought the focus";
    grid->selectionModel()->setCurrentIndex(cell(1, 0), QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);
    EXPECT_EQ(cells(), unfocused) << "the keyboard's focus draws no ring on the current cell";

    // The click lands in another cell of the same row, so the selected row stays the same. The
    // current cell is then moved back to column 0, where it was for the first image, to leave the
    // focus as the difference under test.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell(1, 1)).center());
    grid->selectionModel()->setCurrentIndex(cell(1, 0), QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);
    EXPECT_EQ(cells(), unfocused) << "nor does the pointer's";
}
