/*
 * Builds the real service container and checks its wiring: which services are one shared instance,
 * which are made anew on request, and that two containers in one process stay apart. Each test
 * gives BuildServices the fixture's options, with its own window and data folder, and compares the
 * objects the container returns by identity. The fixture disposes the container before it deletes
 * the folder.
 */
#include "composition/ServiceComposition.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>

#include "app_viewmodels/MainViewModel.h"
#include "dialogs/BasicAboutDialogViewModel.h"
#include "presets/RecordStudyCapabilities.h"
#include "services/BackgroundExecutor.h"
#include "services/StartupDataGate.h"
#include "study_viewmodels/ViewModelServices.h"
#include "study_views/StudyViewServices.h"

using namespace Ulzo::AppViewModels;
using namespace Ulzo::Composition;

namespace {

class ServiceCompositionTest : public ::testing::Test {
protected:
    ServiceCompositionTest() {
        std::filesystem::create_directories(folder);
        // Returns the fixture's own window, so tests can recognize it by address in the services
        // that were handed an owner.
        options.MainWindow = [this] { return &window; };
        options.LocalApplicationData = folder;
        options.ConfigureFileLogging = false;
    }
    ~ServiceCompositionTest() override {
        // Disposal and release come before the folder is removed, so the services are finished
        // with it by then. The container is null if a test never built one.
        if (container) container->Dispose();
        container.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The test's name keeps tests that run at the same time in separate folders; the seed alone
    // would not, as it is 0 unless the tests are shuffled.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("ulzo-composition-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    QWidget window;
    Ulzo::Composition::CompositionOptions options;
    std::shared_ptr<Ulzo::AppViewModels::ServiceContainer> container;
};

}  // namespace

TEST_F(ServiceCompositionTest, WiresTheMainViewModelAndSharesTheDeclaredInstances) {
    container = Ulzo::Composition::BuildServices(options);
    auto main = container->GetRequired<Ulzo::AppViewModels::MainViewModel>();
    // Asking twice gives the same pointer, so the main view model is one shared instance.
    EXPECT_EQ(main, container->Get<Ulzo::AppViewModels::MainViewModel>());
    EXPECT_EQ(main->Identity().WorkspaceFileTypeName(), "Ulzo Workspace Files");
    EXPECT_NE(main->WorkspaceViewModel(), nullptr);

    auto windows = container->Get<Ulzo::AppViewModels::IShowWindowService>();
    auto studyDialogs = container->Get<Ulzo::Presets::IStudyDialogService>();
    // One object stands behind both interfaces. Pointers to two bases of an object can differ, so
    // the first is cast across to the second interface before the comparison.
    EXPECT_EQ(dynamic_cast<Ulzo::Presets::IStudyDialogService*>(windows.get()), studyDialogs.get());
    EXPECT_EQ(static_cast<Ulzo::Services::IStartupDataGate*>(container->Get<Ulzo::Services::StartupDataGate>().get()),
              container->Get<Ulzo::Services::IStartupDataGate>().get());

    const auto capabilities = container->GetRequired<Ulzo::Presets::RecordStudyCapabilities>();
    // Both capabilities are off in this composition.
    EXPECT_FALSE(capabilities->AllowSecondsTimeUnit);
    EXPECT_FALSE(capabilities->IncludeDiurnalAngles);

    // Studies run their work on the container's executor, which is joined at exit.
    EXPECT_EQ(container->Get<Ulzo::StudyViewModels::ViewModelServices>()->BackgroundExecutor(),
              container->Get<Ulzo::Services::BackgroundExecutor>());

    // The workspace, its studies and the study views are handed this
    // container's services and window.
    const auto services = container->GetRequired<Ulzo::StudyViewModels::ViewModelServices>();
    // Compared by pointer: an equal but separate set of services would not do.
    EXPECT_EQ(main->WorkspaceViewModel()->Services(), services);
    EXPECT_EQ(services->DialogOwner().MainWindow(), &window);
    const auto views = container->GetRequired<Ulzo::StudyViews::StudyViewServices>();
    EXPECT_EQ(views->Clipboard, services->ClipboardService());
    EXPECT_EQ(views->FailureReporter, services->FailureReporter());
    EXPECT_EQ(views->Owner.MainWindow(), &window);
}

// Nothing is shared through the process: a second composition, and its end,
// leave the first one's objects with the first one's services.
TEST_F(ServiceCompositionTest, TwoCompositionsInOneProcessDoNotSeeEachOthersServices) {
    using Ulzo::StudyViewModels::ViewModelServices;
    container = Ulzo::Composition::BuildServices(options);
    // Declared before `other`, so the window outlives the container that refers to it.
    QWidget otherWindow;
    auto otherOptions = options;
    otherOptions.MainWindow = [&otherWindow] { return &otherWindow; };
    // A subfolder of the fixture's folder, so the clean-up removes it as well.
    otherOptions.LocalApplicationData = folder / "other";
    auto other = Ulzo::Composition::BuildServices(otherOptions);

    const auto mine = container->GetRequired<ViewModelServices>();
    const auto theirs = other->GetRequired<ViewModelServices>();
    EXPECT_NE(mine->ClipboardService(), theirs->ClipboardService());
    EXPECT_EQ(theirs->DialogOwner().MainWindow(), &otherWindow);
    EXPECT_EQ(other->GetRequired<Ulzo::AppViewModels::MainViewModel>()->WorkspaceViewModel()->Services(), theirs);
    EXPECT_EQ(other->GetRequired<Ulzo::StudyViews::StudyViewServices>()->Owner.MainWindow(), &otherWindow);

    // Ending the second container first makes the checks below show that the first one does not
    // depend on it.
    other->Dispose();
    other.reset();
    // GetRequired returns a pointer to the factory; it is dereferenced and then called to make an
    // editor.
    const auto editor = (*container->GetRequired<Ulzo::Composition::ShowWindowService::EditorFactory>())();
    // Addresses are compared, so the editor must work on the very list of the first container's
    // locations service, not on a copy.
    EXPECT_EQ(&editor->ApplicationSettings().Locations(), &mine->LocationsDataService()->Items());
    EXPECT_EQ(mine->DialogOwner().MainWindow(), &window);
    EXPECT_EQ(container->GetRequired<Ulzo::AppViewModels::MainViewModel>()->WorkspaceViewModel()->Services(), mine);
}

TEST_F(ServiceCompositionTest, EveryEditorOpeningGetsANewViewModelOverTheCurrentWorkspace) {
    container = Ulzo::Composition::BuildServices(options);
    auto factory = container->GetRequired<Ulzo::Composition::ShowWindowService::EditorFactory>();
    auto first = (*factory)();
    auto second = (*factory)();
    ASSERT_NE(first, nullptr);
    // Both results are still held, so different addresses really mean two objects.
    EXPECT_NE(first, second);

    auto about = container->GetRequired<Ulzo::Dialogs::BasicAboutDialogViewModel>();
    // The about dialog's view model is made anew by the container itself, without a factory, at
    // each request.
    EXPECT_NE(about, container->GetRequired<Ulzo::Dialogs::BasicAboutDialogViewModel>());
    EXPECT_EQ(about->ApplicationName(), "Ulzo");
}
