/*
 * Checks the object graph that Composition::BuildServices puts together: which objects are shared
 * inside a container, which are made anew on request, and that two containers in one process stay
 * apart. The tests mostly compare pointers, because the question is whether two consumers hold the
 * same object and not whether they hold equal ones. The fixture gives each test a window and a
 * data folder of its own, and takes the container down before either of them goes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QWidget>

#include "services/AppServices/BackgroundExecutor.h"
#include "presets/RecordStudyCapabilities.h"
#include "studies/viewmodels/ViewModelServices.h"
#include "dialogs/Dialogs/Core/BasicAboutDialogViewModel.h"
#include "services/Infrastructure/StartupDataGate.h"
#include "shell/windows/ServiceComposition.h"
#include "shell/app/MainViewModel.h"
#include "studies/views/StudyViewServices.h"

using namespace Ulzo;

namespace {

class ServiceCompositionTest : public ::testing::Test {
protected:
    ServiceCompositionTest() {
        std::filesystem::create_directories(folder);
        // A callback and not a pointer, so the window is looked up when a service asks for it. The
        // fixture, and with it `window`, must outlive the container.
        options.MainWindow = [this] { return &window; };
        options.LocalApplicationData = folder;
        options.ConfigureFileLogging = false;
    }
    // Ends the container while the window and folder it was given still exist; members are
    // destroyed only after this body has run. The container is null when a test failed before
    // building it.
    ~ServiceCompositionTest() override {
        if (container) container->Dispose();
        container.reset();
        // Takes the overload that reports through an error code, because an exception leaving a
        // destructor would end the whole test process.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The test's name is part of the folder's, so tests of one run do not share data: with seed 7
    // the folder is "ulzo-composition-7-" followed by the name.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("ulzo-composition-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    QWidget window;
    Composition::CompositionOptions options;
    std::shared_ptr<Vantel::AppShell::ServiceContainer> container;
};

}  // namespace

TEST_F(ServiceCompositionTest, WiresTheMainViewModelAndSharesTheDeclaredInstances) {
    container = Composition::BuildServices(options);
    auto main = container->GetRequired<ViewModels::MainViewModel>();
    EXPECT_EQ(main, container->Get<ViewModels::MainViewModel>());
    EXPECT_EQ(main->Identity().WorkspaceFileTypeName(), "Ulzo Workspace Files");
    EXPECT_NE(main->WorkspaceViewModel(), nullptr);

    auto windows = container->Get<Services::Interfaces::IShowWindowService>();
    auto studyDialogs = container->Get<Vantel::AppServices::Core::Interfaces::IStudyDialogService>();
    // The two interfaces are asked for separately but must lead to one object. The dynamic_cast
    // crosses from the first interface to the second, so that pointers of the same type are
    // compared.
    EXPECT_EQ(dynamic_cast<Vantel::AppServices::Core::Interfaces::IStudyDialogService*>(windows.get()), studyDialogs.get());
    // Both registrations must give the same gate. With two, opening the concrete one would leave
    // those who wait on the interface waiting for good.
    EXPECT_EQ(static_cast<Vantel::Infrastructure::IStartupDataGate*>(
                  container->Get<Vantel::Infrastructure::StartupDataGate>().get()),
              container->Get<Vantel::Infrastructure::IStartupDataGate>().get());

    const auto capabilities = container->GetRequired<Vantel::AppServices::SwissEph::RecordStudyCapabilities>();
    EXPECT_FALSE(capabilities->AllowSecondsTimeUnit);
    EXPECT_FALSE(capabilities->IncludeDiurnalAngles);

    // Studies run their work on the container's executor, which is joined at exit.
    EXPECT_EQ(container->Get<Vantel::Controls::SwissEph::ViewModels::ViewModelServices>()->BackgroundExecutor(),
              container->Get<Vantel::AppServices::Core::BackgroundExecutor>());

    // The workspace, its studies and the study views are handed this
    // container's services and window.
    const auto services = container->GetRequired<Vantel::Controls::SwissEph::ViewModels::ViewModelServices>();
    EXPECT_EQ(main->WorkspaceViewModel()->Services(), services);
    EXPECT_EQ(services->DialogOwner().MainWindow(), &window);
    const auto views = container->GetRequired<Vantel::Controls::SwissEph::StudyViewServices>();
    EXPECT_EQ(views->Clipboard, services->ClipboardService());
    EXPECT_EQ(views->FailureReporter, services->FailureReporter());
    EXPECT_EQ(views->Owner.MainWindow(), &window);
}

// Nothing is shared through the process: a second composition, and its end,
// leave the first one's objects with the first one's services.
TEST_F(ServiceCompositionTest, TwoCompositionsInOneProcessDoNotSeeEachOthersServices) {
    using Vantel::Controls::SwissEph::ViewModels::ViewModelServices;
    container = Composition::BuildServices(options);
    QWidget otherWindow;
    auto otherOptions = options;
    // Holds a reference to a local, which is sound because `other` is disposed and released before
    // `otherWindow` goes out of scope.
    otherOptions.MainWindow = [&otherWindow] { return &otherWindow; };
    // Lies inside the first folder, so the fixture's cleanup removes both.
    otherOptions.LocalApplicationData = folder / "other";
    auto other = Composition::BuildServices(otherOptions);

    const auto mine = container->GetRequired<ViewModelServices>();
    const auto theirs = other->GetRequired<ViewModelServices>();
    EXPECT_NE(mine->ClipboardService(), theirs->ClipboardService());
    EXPECT_EQ(theirs->DialogOwner().MainWindow(), &otherWindow);
    EXPECT_EQ(other->GetRequired<ViewModels::MainViewModel>()->WorkspaceViewModel()->Services(), theirs);
    EXPECT_EQ(other->GetRequired<Vantel::Controls::SwissEph::StudyViewServices>()->Owner.MainWindow(), &otherWindow);

    // The second container ends before the remaining checks, so they would show if the first one
    // leaned on anything that went with it.
    other->Dispose();
    other.reset();
    // The container holds the factory itself as a service: it is fetched, dereferenced and then
    // called to make an editor.
    const auto editor = (*container->GetRequired<Services::ShowWindowService::EditorFactory>())();
    // Compares addresses: the editor must work on the very list the locations service holds, as
    // edits to an equal copy would not reach it.
    EXPECT_EQ(&editor->ApplicationSettings().Locations(), &mine->LocationsDataService()->Items());
    EXPECT_EQ(mine->DialogOwner().MainWindow(), &window);
    EXPECT_EQ(container->GetRequired<ViewModels::MainViewModel>()->WorkspaceViewModel()->Services(), mine);
}

TEST_F(ServiceCompositionTest, EveryEditorOpeningGetsANewViewModelOverTheCurrentWorkspace) {
    container = Composition::BuildServices(options);
    auto factory = container->GetRequired<Services::ShowWindowService::EditorFactory>();
    auto first = (*factory)();
    auto second = (*factory)();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);

    auto about = container->GetRequired<Vantel::Dialogs::Core::BasicAboutDialogViewModel>();
    // `about` keeps the first view model alive during the second request, so the new one cannot
    // land at the same address and look like the same object.
    EXPECT_NE(about, container->GetRequired<Vantel::Dialogs::Core::BasicAboutDialogViewModel>());
    EXPECT_EQ(about->ApplicationName(), "Ulzo");
}
