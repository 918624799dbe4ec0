/*
 * Checks how a selector turns a view model's type name into a template key and how a host keeps
 * built views for reuse, one per view model object. The fixture gives the host a counting template
 * and a collection of three studies; tests then change the selection, the collection, the source
 * or the template and read the result from CurrentView, ViewOf and the host's direct child labels.
 * Stepwise reveals advance when a test flushes the posted events, one pass per step.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "contracts/DataContext.h"
#include "controls/Views/ConventionDataTemplateSelector.h"
#include "controls/Views/FuncDataTemplate.h"
#include "controls/Views/StudyViewHost.h"
#include "library/ObservableCollection.h"

namespace StudyTypes {

// View models named like the application's, compared by value on purpose:
// the host must still key its views by identity.
class GeocentricEphemeridesStudyViewModel : public QObject {
public:
    explicit GeocentricEphemeridesStudyViewModel(int id = 0) : id_(id) {}
    // With the fixture's three studies all made with id 0, this is true for every pair of them, so
    // a host that looked views up by value would build one view where the tests expect two.
    bool operator==(const GeocentricEphemeridesStudyViewModel& other) const { return id_ == other.id_; }

private:
    int id_;
};
class ChartSettingsViewModel : public QObject {};
class StudyViewModel : public QObject {};

}  // namespace StudyTypes

namespace {

using namespace Vantel::Controls::Views;
using StudyTypes::GeocentricEphemeridesStudyViewModel;
using Vantel::Library::Collections::ObservableCollection;

class StudySelector final : public ConventionDataTemplateSelector {
public:
    StudySelector() : ConventionDataTemplateSelector("StudyViewModel") {}
};

// The lambda keeps the counter's address, so the int must outlive the template; null turns
// counting off. The label is made without a parent, so the caller of the build owns it until it
// gives it one.
std::shared_ptr<IDataTemplate> LabelTemplate(int* builds = nullptr) {
    return std::make_shared<FuncDataTemplate<QObject>>([builds](const std::shared_ptr<QObject>&) -> QWidget* {
        if (builds) ++*builds;
        return new QLabel("study view");
    });
}

TEST(ConventionDataTemplateSelectorTest, KeyIsTheTypeNameLessTheSuffixPlusDataTemplate) {
    struct Case {
        ViewModelPtr ViewModel;
        std::string Key;
    } cases[] = {
        {std::make_shared<GeocentricEphemeridesStudyViewModel>(), "GeocentricEphemeridesDataTemplate"},
        // Ends in ViewModel but not StudyViewModel: the whole name stays.
        {std::make_shared<StudyTypes::ChartSettingsViewModel>(), "ChartSettingsViewModelDataTemplate"},
        // The suffix is the whole name.
        {std::make_shared<StudyTypes::StudyViewModel>(), "DataTemplate"},
    };
    StudySelector selector;
    for (const auto& c : cases) EXPECT_EQ(selector.KeyFor(c.ViewModel), c.Key);

    // Without an argument the selector strips just ViewModel, so Study stays in the key, where the
    // selector above took StudyViewModel off the same name.
    ConventionDataTemplateSelector plain;
    EXPECT_EQ(plain.KeyFor(cases[0].ViewModel), "GeocentricEphemeridesStudyDataTemplate");
}

TEST(ConventionDataTemplateSelectorTest, BuildsWithTheTemplateUnderTheKey) {
    StudySelector selector;
    selector.Templates()["GeocentricEphemeridesDataTemplate"] = LabelTemplate();
    std::unique_ptr<QWidget> view(selector.Build(std::make_shared<GeocentricEphemeridesStudyViewModel>()));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(selector.Build(nullptr), nullptr);
}

TEST(ConventionDataTemplateSelectorTest, MissingTemplateNamesTheKeyAndWhereToAddIt) {
    StudySelector selector;
    try {
        selector.Build(std::make_shared<StudyTypes::ChartSettingsViewModel>());
        // Reached when Build returns instead of throwing; without it the test would pass with no
        // message checked.
        FAIL() << "expected a missing-key error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(),
                     "No data template named 'ChartSettingsViewModelDataTemplate' is registered for view model type "
                     "'ChartSettingsViewModel'. Add a DataTemplate with that key to the StudySelector in the Qt Widgets "
                     "resources.");
    }
}

class StudyViewHostTest : public testing::Test {
protected:
    // No study is selected here, so no view is built yet and builds still stands at 0 when a test
    // makes its first selection.
    void SetUp() override {
        host.SetItemTemplate(LabelTemplate(&builds));
        host.resize(300, 200);
        for (int i = 0; i < 3; ++i) {
            // Equal by value, distinct by identity.
            studies.Add(std::make_shared<GeocentricEphemeridesStudyViewModel>(0));
        }
        host.SetItemsSource(studies);
    }

    // Indexes the collection as it is now: after RemoveAt(0), Study(0) is the former Study(1). A
    // test that needs a removed study keeps its pointer first.
    ViewModelPtr Study(std::size_t index) const { return studies[index]; }
    int ChildViewCount() const { return static_cast<int>(host.findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size()); }

    // The source outlives the host, as the host requires.
    ObservableCollection<std::shared_ptr<GeocentricEphemeridesStudyViewModel>> studies;
    int builds = 0;
    QWidget parent;
    // Declared last, so destroyed first. If parent went first, QWidget's destructor would delete
    // this child, which is not on the heap.
    StudyViewHost host{&parent};
};

TEST_F(StudyViewHostTest, SwitchingBackShowsTheSameViewAndKeepsOthersHidden) {
    host.SetSelectedItem(Study(0));
    QWidget* first = host.CurrentView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Vantel::Controls::Contracts::DataContext::Get(first), Study(0));

    host.SetSelectedItem(Study(1));
    QWidget* second = host.CurrentView();
    EXPECT_NE(second, first);  // equal by value, still its own view
    // The parent window is never shown, so isVisible would be false for either view; isHidden
    // tells which one the host has hidden itself.
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(first->parentWidget(), &host);

    host.SetSelectedItem(Study(0));
    EXPECT_EQ(host.CurrentView(), first);
    EXPECT_FALSE(first->isHidden());
    EXPECT_TRUE(second->isHidden());
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(ChildViewCount(), 2);
    EXPECT_EQ(first->geometry(), host.rect());
}

TEST_F(StudyViewHostTest, RemovingTheSelectedStudyDropsItsViewAndShowsNothing) {
    const ViewModelPtr removed = Study(0);
    const ViewModelPtr kept = Study(1);
    host.SetSelectedItem(kept);
    host.SetSelectedItem(removed);
    studies.RemoveAt(0);
    EXPECT_EQ(host.CurrentView(), nullptr);
    EXPECT_EQ(host.ViewOf(removed), nullptr);
    EXPECT_NE(host.ViewOf(kept), nullptr);
    EXPECT_EQ(ChildViewCount(), 1);
}

TEST_F(StudyViewHostTest, ReplacingOrResettingTheSourceDropsTheLeavingViews) {
    host.SetSelectedItem(Study(0));
    const ViewModelPtr replaced = Study(0);
    // The new study equals the old one by value, so a check by equality would see no change and
    // keep the old view.
    studies.SetAt(0, std::make_shared<GeocentricEphemeridesStudyViewModel>(0));
    EXPECT_EQ(host.ViewOf(replaced), nullptr);

    host.SetSelectedItem(Study(1));
    host.SetSelectedItem(Study(2));
    studies.Clear();
    EXPECT_EQ(host.CurrentView(), nullptr);
    EXPECT_EQ(ChildViewCount(), 0);
}

TEST_F(StudyViewHostTest, ANewSourceWithoutTheSelectionWithholdsItUntilItArrives) {
    const auto selected = studies[0];
    host.SetSelectedItem(selected);
    ObservableCollection<std::shared_ptr<GeocentricEphemeridesStudyViewModel>> other;
    other.Add(std::make_shared<GeocentricEphemeridesStudyViewModel>(0));
    host.SetItemsSource(other);
    EXPECT_EQ(host.CurrentView(), nullptr);
    EXPECT_EQ(ChildViewCount(), 0);  // a new source drops every view

    // A new template while withheld shows nothing either.
    host.SetItemTemplate(LabelTemplate(&builds));
    EXPECT_EQ(host.CurrentView(), nullptr);

    other.Add(selected);
    ASSERT_NE(host.CurrentView(), nullptr);
    EXPECT_EQ(host.CurrentView(), host.ViewOf(selected));
    // The host lives in the fixture and outlasts other, so it must let go of it before other is
    // destroyed at the end of the test.
    host.SetItemsSource(std::shared_ptr<StudyViewHost::Source>());
}

TEST_F(StudyViewHostTest, ASelectionOutsideTheSourceShowsAtOnce) {
    // Absence from the source alone does not withhold a view: this study, made with id 9, was
    // chosen after the source was set, unlike the one in the test before.
    host.SetSelectedItem(std::make_shared<GeocentricEphemeridesStudyViewModel>(9));
    EXPECT_NE(host.CurrentView(), nullptr);
}

TEST_F(StudyViewHostTest, ANewTemplateBuildsOnlyViewsNotYetBuilt) {
    host.SetSelectedItem(Study(0));
    QWidget* first = host.CurrentView();
    int newBuilds = 0;
    host.SetItemTemplate(LabelTemplate(&newBuilds));
    EXPECT_EQ(host.CurrentView(), first);
    host.SetSelectedItem(Study(1));
    EXPECT_EQ(newBuilds, 1);

    host.SetItemTemplate(nullptr);
    EXPECT_EQ(host.CurrentView(), nullptr);
    // Clearing the template hides the built view but does not delete it, so first can still be
    // read.
    EXPECT_TRUE(first->isHidden());
}

// One pass over the events queued so far: what a step queues for the next
// turn waits, however the platform's event loop batches its passes.
static void NextTurn() { QCoreApplication::sendPostedEvents(); }

// One step a turn: the new view is the current one at once, bound in the next
// turn, taken in and polished in the one after, shown in the last.
TEST_F(StudyViewHostTest, AViewRevealedInStepsIsBoundTakenInAndShownOverTheNextTurns) {
    host.SetSelectedItem(Study(0), StudyViewHost::Reveal::InSteps);
    QWidget* view = host.CurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(host.ViewOf(Study(0)), view);
    EXPECT_EQ(Vantel::Controls::Contracts::DataContext::Get(view), nullptr);
    EXPECT_EQ(view->parentWidget(), nullptr);

    NextTurn();
    EXPECT_EQ(Vantel::Controls::Contracts::DataContext::Get(view), Study(0));
    EXPECT_EQ(view->parentWidget(), nullptr);
    NextTurn();
    EXPECT_EQ(view->parentWidget(), &host);
    // Qt sets this attribute when a widget is polished. No window is shown here, so it comes from
    // the step itself and not from a show event.
    EXPECT_TRUE(view->testAttribute(Qt::WA_WState_Polished));
    EXPECT_TRUE(view->isHidden());
    NextTurn();
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(view->geometry(), host.rect());
    EXPECT_EQ(builds, 1);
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
    // No turn passes after the selection, so binding, adoption and showing have all happened
    // inside the call.
    EXPECT_EQ(Vantel::Controls::Contracts::DataContext::Get(waiting), Study(0));
    EXPECT_EQ(waiting->parentWidget(), &host);
    EXPECT_FALSE(waiting->isHidden());

    host.SetSelectedItem(Study(2), StudyViewHost::Reveal::InSteps);
    QPointer<QWidget> dropped = host.CurrentView();
    studies.RemoveAt(2);
    EXPECT_EQ(host.CurrentView(), nullptr);
    // With no event loop running, Qt deletes objects passed to deleteLater when this event type is
    // asked for by name, which NextTurn does not do.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull());
}

TEST_F(StudyViewHostTest, ADetachedHostCatchesUpWhenAttachedAgain) {
    host.SetSelectedItem(Study(0));
    // Without a parent the host stops following the source, so the removal below changes nothing
    // until setParent makes it compare its views with the source again.
    host.setParent(nullptr);
    const ViewModelPtr removed = Study(0);
    studies.RemoveAt(0);
    EXPECT_NE(host.ViewOf(removed), nullptr);  // missed while detached

    host.setParent(&parent);
    EXPECT_EQ(host.ViewOf(removed), nullptr);
    studies.RemoveAt(0);  // subscribed again
    EXPECT_EQ(host.ViewOf(Study(0)), nullptr);
}

}  // namespace
