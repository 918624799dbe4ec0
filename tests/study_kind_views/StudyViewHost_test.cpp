#include "study_kind_views/StudyViewHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <memory>

#include "ViewsHarness.h"
#include "study_kind_views/EphemeridesStudyViews.h"

using namespace ViewsTest;
using namespace Ulzo::StudyKindViews;
using Ulzo::WorkspaceModels::StudyTypeCatalog;
using Ulzo::WorkspaceViewModels::StudiesListModel;

namespace {

class StudyViewHostTest : public testing::Test {
protected:
    void SetUp() override {
        // Of one kind, equal in every setting: the host keys by identity.
        for (int i = 0; i < 3; ++i) studies.Add(harness.MakeStudy(StudyTypeCatalog::GeocentricEphemerides()));
        host.resize(1200, 700);
        host.SetStudies(&studies);
    }

    void TearDown() override {
        for (const auto& study : all) study->Dispose();
    }

    StudiesListModel::StudyPtr Study(std::size_t index) {
        all.push_back(std::dynamic_pointer_cast<VM::EphemeridesStudyViewModel>(studies[index]));
        return studies[index];
    }
    static VM::StudyViewModel* BoundTo(QWidget* view) {
        auto* studyView = qobject_cast<EphemeridesStudyView*>(view);
        return studyView ? studyView->viewModel() : nullptr;
    }
    int ChildViewCount() const {
        return static_cast<int>(host.findChildren<EphemeridesStudyView*>(Qt::FindDirectChildrenOnly).size());
    }

    ViewsHarness harness;
    std::vector<std::shared_ptr<VM::EphemeridesStudyViewModel>> all;
    StudiesListModel studies;
    QWidget parent;
    StudyViewHost host{harness.Views(), &parent};
};

TEST_F(StudyViewHostTest, EachStudyGetsItsKindsViewAndSwitchingBackShowsTheSameViewAndKeepsOthersHidden) {
    host.SetSelectedItem(Study(0));
    QWidget* first = host.CurrentView();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(qobject_cast<Ulzo::StudyKindViews::GeocentricEphemeridesStudyView*>(first), nullptr);
    EXPECT_EQ(BoundTo(first), Study(0).get());

    host.SetSelectedItem(Study(1));
    QWidget* second = host.CurrentView();
    EXPECT_NE(second, first);  // equal by value, still its own view
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(first->parentWidget(), &host);

    host.SetSelectedItem(Study(0));
    EXPECT_EQ(host.CurrentView(), first);
    EXPECT_FALSE(first->isHidden());
    EXPECT_TRUE(second->isHidden());
    EXPECT_EQ(ChildViewCount(), 2);
    EXPECT_EQ(first->geometry(), host.rect());

    // A study view model of no kind has no view.
    std::shared_ptr<VM::EphemeridesStudyViewModel> other = harness.Make();
    all.push_back(other);
    host.SetSelectedItem(other);
    EXPECT_EQ(host.CurrentView(), nullptr);
    EXPECT_TRUE(first->isHidden());
}

TEST_F(StudyViewHostTest, RemovingOrClearingTheStudiesDropsTheLeavingViewsAfterTheirStudies) {
    auto removed = Study(0);
    const auto kept = Study(1);
    host.SetSelectedItem(kept);
    host.SetSelectedItem(removed);
    QPointer<QWidget> dropped = host.CurrentView();
    studies.RemoveAt(0);
    EXPECT_EQ(host.CurrentView(), nullptr);
    EXPECT_EQ(host.ViewOf(removed), nullptr);
    EXPECT_NE(host.ViewOf(kept), nullptr);
    EXPECT_EQ(ChildViewCount(), 1);
    // The dropped view stays bound until it goes, and its study with it.
    // As the workspace moves its selection on.
    host.SetSelectedItem(kept);
    std::weak_ptr<VM::StudyViewModel> study = removed;
    std::erase_if(all, [&](const auto& held) { return held == removed; });
    removed.reset();
    ASSERT_FALSE(dropped.isNull());
    EXPECT_FALSE(study.expired());
    EXPECT_EQ(BoundTo(dropped), study.lock().get());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull());
    EXPECT_TRUE(study.expired());

    studies.Clear();
    EXPECT_EQ(host.CurrentView(), nullptr);
    EXPECT_EQ(ChildViewCount(), 0);
}

TEST_F(StudyViewHostTest, ANewListWithoutTheSelectionWithholdsItUntilItArrives) {
    const auto selected = Study(0);
    host.SetSelectedItem(selected);
    StudiesListModel other({harness.MakeStudy(StudyTypeCatalog::TopocentricEphemerides())});
    all.push_back(std::dynamic_pointer_cast<VM::EphemeridesStudyViewModel>(other[0]));
    host.SetStudies(&other);
    EXPECT_EQ(host.CurrentView(), nullptr);
    EXPECT_EQ(ChildViewCount(), 0);  // a new list drops every view

    other.Add(selected);
    ASSERT_NE(host.CurrentView(), nullptr);
    EXPECT_EQ(host.CurrentView(), host.ViewOf(selected));
    host.SetStudies(nullptr);

    // Choosing a study shows it even when the list does not hold it.
    host.SetSelectedItem(other[0]);
    EXPECT_NE(qobject_cast<Ulzo::StudyKindViews::TopocentricEphemeridesStudyView*>(host.CurrentView()), nullptr);
}

// One pass over the events queued so far: what a step queues for the next
// turn waits, however the platform's event loop batches its passes.
void NextTurn() { QCoreApplication::sendPostedEvents(); }

// One step a turn: the new view is the current one at once, bound in the next
// turn, taken in and polished in the one after, shown in the last.
TEST_F(StudyViewHostTest, AViewRevealedInStepsIsBoundTakenInAndShownOverTheNextTurns) {
    host.SetSelectedItem(Study(0), StudyViewHost::Reveal::InSteps);
    QWidget* view = host.CurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(host.ViewOf(Study(0)), view);
    EXPECT_EQ(BoundTo(view), nullptr);
    EXPECT_EQ(view->parentWidget(), nullptr);

    NextTurn();
    EXPECT_EQ(BoundTo(view), Study(0).get());
    EXPECT_EQ(view->parentWidget(), nullptr);
    NextTurn();
    EXPECT_EQ(view->parentWidget(), &host);
    EXPECT_TRUE(view->testAttribute(Qt::WA_WState_Polished));
    EXPECT_TRUE(view->isHidden());
    NextTurn();
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(view->geometry(), host.rect());
}

// Whatever overtakes the steps: choosing another study leaves the view
// waiting, choosing it again shows it whole at once, and a study removed
// meanwhile takes its unadopted view with it.
TEST_F(StudyViewHostTest, AViewWaitingForItsStepsIsShownWholeWhenChosenAgainAndDroppedWithItsStudy) {
    host.SetSelectedItem(Study(0), StudyViewHost::Reveal::InSteps);
    QWidget* waiting = host.CurrentView();
    host.SetSelectedItem(Study(1));
    NextTurn();
    NextTurn();
    NextTurn();
    EXPECT_EQ(waiting->parentWidget(), nullptr);
    EXPECT_TRUE(waiting->isHidden());

    host.SetSelectedItem(Study(0));
    EXPECT_EQ(host.CurrentView(), waiting);
    EXPECT_EQ(BoundTo(waiting), Study(0).get());
    EXPECT_EQ(waiting->parentWidget(), &host);
    EXPECT_FALSE(waiting->isHidden());

    host.SetSelectedItem(Study(2), StudyViewHost::Reveal::InSteps);
    QPointer<QWidget> dropped = host.CurrentView();
    studies.RemoveAt(2);
    EXPECT_EQ(host.CurrentView(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull());
}

}  // namespace
