// What a user reads shows whole: the records of a generated study, read back
// from the real window's grid, and the about box the application builds.
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "MainWindowTestSupport.h"
#include "app_viewmodels/IAboutDialogFactory.h"
#include "dialogs/BasicAboutDialogWindow.h"
#include "ephemeris/LocalDateTime.h"
#include "resources/AppTheme.h"
#include "study_kind_views/DateTimeCellDelegate.h"
#include "study_kind_views/EphemeridesStudyView.h"
#include "study_kind_views/StudyViewHost.h"
#include "study_views/RecordsDataGrid.h"
#include "study_views/StudyExecutionButtonBar.h"
#include "workspace_viewmodels/EphemeridesStudyViewModels.h"

namespace {

using Ulzo::StudyViews::RecordsDataGrid;

// The text a cell shows, as its delegate writes it.
QString CellText(const RecordsDataGrid& grid, const QModelIndex& index) {
    if (const auto* dates = dynamic_cast<Ulzo::StudyKindViews::DateTimeCellDelegate*>(grid.itemDelegateForIndex(index)))
        return dates->Text(index);
    return index.data(Qt::DisplayRole).toString();
}

// The width a cell's text needs to show unelided: its delegate's size hint,
// which holds the text in the cell's font with the style's padding and the
// margins the style keeps before it elides, plus the grid line the cell gives up.
int CellWidthNeeded(const RecordsDataGrid& grid, const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.widget = &grid;
    option.font = grid.font();
    const int gridLine = grid.showGrid() ? 1 : 0;
    return grid.itemDelegateForIndex(index)->sizeHint(option, index).width() + gridLine;
}

// Pixels unlike the widget's top-left corner, which the ground fills.
bool DrawsSomething(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    const QRgb ground = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground) return true;
    return false;
}

// The label's text, laid out as the label lays it out, fits inside it.
void ExpectShownWhole(const QLabel& label) {
    const QRect room = label.contentsRect();
    const int flags = (label.wordWrap() ? Qt::TextWordWrap : 0) | static_cast<int>(label.alignment());
    const QRect needed = QFontMetrics(label.font()).boundingRect(room, flags, label.text());
    EXPECT_LE(needed.width(), room.width()) << label.text().toStdString();
    EXPECT_LE(needed.height(), room.height()) << label.text().toStdString();
}

// Puts back the theme a test found, for the tests after it.
class ThemeKeeper {
public:
    ~ThemeKeeper() { Ulzo::Resources::AppTheme::Instance().SetVariant(variant_); }

private:
    Ulzo::DialogServices::ThemeVariant variant_ = Ulzo::Resources::AppTheme::Instance().Variant();
};

}  // namespace

TEST_F(MainWindowTest, NoHeaderOrCellOfAGeneratedStudyIsCutInEitherTheme) {
    Start();
    Window().resize(1400, 820);
    AddGeocentricStudy();
    auto study = std::dynamic_pointer_cast<Ulzo::WorkspaceViewModels::GeocentricEphemeridesStudyViewModel>(
        Workspace().SelectedStudyViewModel());
    ASSERT_TRUE(study);
    auto* view =
        qobject_cast<Ulzo::StudyKindViews::EphemeridesStudyView*>(Window().StudyContentControl()->CurrentView());
    ASSERT_NE(view, nullptr);

    // Ten planets, every metric, 199 days: signs of every kind, negative
    // latitudes, retrograde and direct motion.
    using Ulzo::EphemerisEngine::MakeLocalDateTime;
    study->SetStartDateTime(MakeLocalDateTime(2024, 1, 1));
    study->SetEndDateTime(MakeLocalDateTime(2024, 7, 18));
    int bodies = 0;
    for (const auto& body : study->Bodies().Items())
        if (bodies++ < 10) body->SetIsSelected(true);
    for (const auto& metric : study->Metrics().Items()) metric->SetIsSelected(true);
    QPushButton* run = view->StudyExecutionButtonBar->RunButton();
    ASSERT_TRUE(WaitUntil([&] { return run->isEnabled(); }));
    run->click();
    ASSERT_TRUE(WaitUntil([&] { return study->IsRunComplete(); }, 60000));
    RecordsDataGrid& grid = *view->RecordsDataGrid;
    ASSERT_TRUE(WaitUntil([&] { return grid.model()->rowCount() == 199; }));
    ASSERT_GT(grid.model()->columnCount(), 50);

    QHeaderView& header = *grid.horizontalHeader();
    const ThemeKeeper keeper;
    auto& theme = Ulzo::Resources::AppTheme::Instance();
    for (const auto variant : {Ulzo::DialogServices::ThemeVariant::Dark, Ulzo::DialogServices::ThemeVariant::Light}) {
        theme.SetVariant(variant);
        QApplication::processEvents();
        for (int column = 0; column < grid.model()->columnCount(); ++column) {
            if (grid.isColumnHidden(column)) continue;
            const QString title = grid.model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << title.toStdString();
            for (int row = 0; row < grid.model()->rowCount(); ++row) {
                const QModelIndex index = grid.model()->index(row, column);
                ASSERT_LE(CellWidthNeeded(grid, index), grid.columnWidth(column))
                    << title.toStdString() << ": \"" << CellText(grid, index).toStdString() << '"';
            }
        }

        // Selecting a row leaves the headers as they were: no bolder, so no wider.
        grid.clearSelection();
        QApplication::processEvents();
        const QImage before = header.grab().toImage();
        grid.selectRow(3);
        QApplication::processEvents();
        EXPECT_TRUE(header.grab().toImage() == before);
    }
}

TEST_F(MainWindowTest, TheAboutBoxShowsTheApplicationsIconAndItsWholeText) {
    Start();
    auto factory = ulzo->App().ServiceProvider()->GetRequired<Ulzo::AppViewModels::IAboutDialogFactory>();
    const ThemeKeeper keeper;
    for (const auto variant : {Ulzo::DialogServices::ThemeVariant::Dark, Ulzo::DialogServices::ThemeVariant::Light}) {
        Ulzo::Resources::AppTheme::Instance().SetVariant(variant);
        auto dialog = factory->Create();
        auto* about = dynamic_cast<Ulzo::Dialogs::BasicAboutDialogWindow*>(dialog.get());
        ASSERT_NE(about, nullptr);
        about->show();
        QApplication::processEvents();

        QLabel* icon = about->ApplicationIconImage();
        ASSERT_TRUE(icon->isVisible()) << "the application's own icon, not the stand-in glyph";
        EXPECT_FALSE(icon->pixmap().isNull());
        EXPECT_TRUE(DrawsSomething(*icon));
        for (QLabel* label : about->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            ExpectShownWhole(*label);
            EXPECT_TRUE(about->rect().contains(QRect(label->mapTo(about, QPoint()), label->size())))
                << label->text().toStdString();
        }
        about->close();
    }
    EXPECT_FALSE(QApplication::windowIcon().isNull()) << "every window without its own icon shows the application's";
    EXPECT_FALSE(Window().windowIcon().isNull());
}
