#include "ChartScenes.h"

#include <QTabWidget>

#include "app_viewmodels/MainViewModel.h"
#include "application_window/MainWindow.h"
#include "chart_views/ChartPainter.h"
#include "chart_views/ChartView.h"
#include "ephemeris/LocalDateTime.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "workspace_models/StudyTypeCatalog.h"

namespace Ulzo::Screenshots {

namespace {

using Ulzo::StudyViewModels::EphemeridesStudyViewModel;

constexpr int GenerationWaitMilliseconds = 120000;
constexpr int BodyCount = 10;
// Daily from 1950 to 2050, the end excluded.
constexpr std::size_t CenturyDays = 36525;
constexpr int FortyFiveDegrees = 5;

template <class T>
T* Shown(QWidget& root) {
    for (T* widget : root.findChildren<T*>())
        if (widget->isVisible()) return widget;
    return nullptr;
}

}  // namespace

std::shared_ptr<EphemeridesStudyViewModel> CreateCenturyStudy(Ulzo::AppViewModels::MainViewModel& main) {
    auto& workspace = *main.WorkspaceViewModel();
    workspace.NewStudyCmd().Execute(&Ulzo::WorkspaceModels::StudyTypeCatalog::GeocentricEphemerides());
    auto study = std::dynamic_pointer_cast<EphemeridesStudyViewModel>(workspace.SelectedStudyViewModel());
    if (!study) return nullptr;
    study->SetName("Century");
    study->SetStartDateTime(Ulzo::EphemerisEngine::MakeLocalDateTime(1950, 1, 1));
    study->SetEndDateTime(Ulzo::EphemerisEngine::MakeLocalDateTime(2050, 1, 1));
    int chosen = 0;
    for (const auto& body : study->Bodies().Items())
        if (chosen++ < BodyCount) body->SetIsSelected(true);
    // A natal Sun, say, drawn across the chart.
    study->SetChartReferenceLines({283.5});
    if (study->GenerateCmd().CanExecute()) study->GenerateCmd().Execute();
    if (!WaitUntil([&] { return study->IsRunComplete(); }, GenerationWaitMilliseconds)) return nullptr;
    return study;
}

void TakeChart(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window,
               Ulzo::AppViewModels::MainViewModel& main, const std::shared_ptr<EphemeridesStudyViewModel>& study) {
    main.WorkspaceViewModel()->SetSelectedStudyViewModel(study);
    auto* tabs = Shown<QTabWidget>(window);
    if (!tabs) return camera.Fail(QStringLiteral("The study's tabs did not show"));
    auto* chart = tabs->findChild<Ulzo::ChartViews::ChartView*>();
    tabs->setCurrentWidget(chart);
    // Built from every record: rows that reach the grid after the run ends
    // rebuild a chart made from fewer, and a picture taken meanwhile is empty.
    const auto builtFromEveryRecord = [&] {
        const auto& data = chart->Canvas->Scene().Data;
        return chart->IsBuilt() && data && study->Records().Count() == CenturyDays && data->Times.Size() == CenturyDays;
    };
    if (!chart || !WaitUntil(builtFromEveryRecord, 30000)) return camera.Fail(QStringLiteral("The chart was not built"));
    for (const auto& [index, name] : {std::pair{0, "main-chart-360"}, std::pair{FortyFiveDegrees, "main-chart-45"}}) {
        chart->SetModulusChoice(index);
        // The lines are drawn on the executor; a repaint asks for them.
        if (!WaitUntil(
                [&] {
                    chart->Canvas->repaint();
                    return builtFromEveryRecord() && chart->Canvas->IsDrawingCurrent();
                },
                30000))
            return camera.Fail(QStringLiteral("The chart's lines were not drawn"));
        // The crosshair a third of the way in, as the pointer would put it,
        // on the chart as drawn: a rebuild lets go of it.
        const QRectF plot = Ulzo::ChartViews::PlotAreaOf(QRectF(chart->Canvas->rect()));
        chart->Canvas->MoveCrosshairTo(plot.left() + plot.width() / 3);
        chart->Canvas->repaint();
        camera.Take(&window, QString::fromLatin1(name));
    }
    chart->SetModulusChoice(0);
    tabs->setCurrentIndex(0);
}

}  // namespace Ulzo::Screenshots
