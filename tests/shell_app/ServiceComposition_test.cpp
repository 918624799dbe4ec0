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

using namespace Ulzo;

namespace {

class ServiceCompositionTest : public ::testing::Test {
protected:
    ServiceCompositionTest() {
        std::filesystem::create_directories(folder);
        options.MainWindow = [this] { return &window; };
        options.LocalApplicationData = folder;
        options.ConfigureFileLogging = false;
    }
    ~ServiceCompositionTest() override {
        if (container) container->Dispose();
        container.reset();
        Vantel::Controls::SwissEph::AmbientServices::Provider = nullptr;
        Vantel::Controls::SwissEph::ViewModels::ViewModelServices::AmbientProvider = nullptr;
        Vantel::Controls::SwissEph::DialogOwner::MainWindowProvider = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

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
    EXPECT_EQ(dynamic_cast<Vantel::AppServices::Core::Interfaces::IStudyDialogService*>(windows.get()), studyDialogs.get());
    EXPECT_EQ(static_cast<Vantel::Infrastructure::IStartupDataGate*>(
                  container->Get<Vantel::Infrastructure::StartupDataGate>().get()),
              container->Get<Vantel::Infrastructure::IStartupDataGate>().get());

    const auto capabilities = container->GetRequired<Vantel::AppServices::SwissEph::RecordStudyCapabilities>();
    EXPECT_FALSE(capabilities->AllowSubHourTimeUnits);
    EXPECT_FALSE(capabilities->IncludeDiurnalAngles);

    // Studies run their work on the container's executor, which is joined at exit.
    EXPECT_EQ(container->Get<Vantel::Controls::SwissEph::ViewModels::ViewModelServices>()->BackgroundExecutor(),
              container->Get<Vantel::AppServices::Core::BackgroundExecutor>());

    // The ambient routes reach the same container.
    EXPECT_EQ(Vantel::Controls::SwissEph::ViewModels::ViewModelServices::Resolve(),
              container->Get<Vantel::Controls::SwissEph::ViewModels::ViewModelServices>());
    EXPECT_EQ(Vantel::Controls::SwissEph::DialogOwner::MainWindow(), &window);
}

TEST_F(ServiceCompositionTest, EveryEditorOpeningGetsANewViewModelOverTheCurrentWorkspace) {
    container = Composition::BuildServices(options);
    auto factory = container->GetRequired<Services::ShowWindowService::EditorFactory>();
    auto first = (*factory)();
    auto second = (*factory)();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);

    auto about = container->GetRequired<Vantel::Dialogs::Core::BasicAboutDialogViewModel>();
    EXPECT_NE(about, container->GetRequired<Vantel::Dialogs::Core::BasicAboutDialogViewModel>());
    EXPECT_EQ(about->ApplicationName(), "Ulzo");
}
