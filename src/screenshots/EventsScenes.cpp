#include "EventsScenes.h"

#include <QTabWidget>

#include "app_viewmodels/MainViewModel.h"
#include "application_window/MainWindow.h"
#include "study_kind_views/EphemeridesStudyView.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"

namespace Ulzo::Screenshots {

namespace {

constexpr int SearchWaitMilliseconds = 60000;

// The tabs of the study view on screen: every study keeps its own view.
QTabWidget* ShownTabs(QWidget& root) {
    for (auto* view : root.findChildren<Ulzo::StudyKindViews::EphemeridesStudyView*>())
        if (view->isVisible()) return view->ResultsTabs;
    return nullptr;
}

}  // namespace

// With the shadows, so the list shows its retrograde spans with every date column.
bool FindStudyEvents(const StudyShot& study) {
    auto& events = study.Study->Events();
    auto choices = events.Choices();
    choices.Shadows = true;
    events.SetChoices(choices);
    if (events.FindCmd().CanExecute()) events.FindCmd().Execute();
    return WaitUntil([&] { return !events.FindCmd().IsRunning(); }, SearchWaitMilliseconds) && events.Found();
}

void TakeStudyEvents(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window,
                     Ulzo::AppViewModels::MainViewModel& main, const StudyShot& study) {
    main.WorkspaceViewModel()->SetSelectedStudyViewModel(study.Study);
    QTabWidget* tabs = ShownTabs(window);
    if (!tabs) return camera.Fail(QStringLiteral("The study's tabs did not show"));
    tabs->setCurrentIndex(1);
    camera.Take(&window, QStringLiteral("main-") + study.Kind + QStringLiteral("-events"));
    tabs->setCurrentIndex(0);
}

}  // namespace Ulzo::Screenshots
