#include "EventsScenes.h"

#include <QTabWidget>
#include <QTableView>
#include <algorithm>

#include "app_viewmodels/MainViewModel.h"
#include "application_window/MainWindow.h"
#include "event_lists/EventsTableModel.h"
#include "study_kind_views/EphemeridesStudyView.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_views/StudyEventsPanel.h"

namespace Ulzo::Screenshots {

namespace {

constexpr int SearchWaitMilliseconds = 60000;

// The study view on screen: every study keeps its own view.
Ulzo::StudyKindViews::EphemeridesStudyView* ShownView(QWidget& root) {
    for (auto* view : root.findChildren<Ulzo::StudyKindViews::EphemeridesStudyView*>())
        if (view->isVisible()) return view;
    return nullptr;
}

// The list opens at its first retrograde span, the station that begins it
// at the top, so the shot shows a span's dates beside other events.
void ScrollToFirstSpan(QTableView& list) {
    const QAbstractItemModel* model = list.model();
    if (!model) return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const int kind = model->index(row, 0).data(Ulzo::EventLists::EventsTableModel::KindRole).toInt();
        if (kind != static_cast<int>(Ulzo::Events::EventKind::RetrogradeSpan)) continue;
        list.scrollTo(model->index(std::max(0, row - 1), 0), QAbstractItemView::PositionAtTop);
        return;
    }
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
    auto* view = ShownView(window);
    if (!view) return camera.Fail(QStringLiteral("The study's tabs did not show"));
    view->ResultsTabs->setCurrentIndex(1);
    ScrollToFirstSpan(*view->EventsPanel->List);
    camera.Take(&window, QStringLiteral("main-") + study.Kind + QStringLiteral("-events"));
    view->EventsPanel->List->scrollToTop();
    view->ResultsTabs->setCurrentIndex(0);
}

}  // namespace Ulzo::Screenshots
