/*
 * Starts the application over a temporary data folder and checks what its start-up shows, loads
 * and opens, and in which order. A test builds an App from Options, calls
 * OnFrameworkInitializationCompleted and, where it has a window, OnMainWindowLoaded, then runs the
 * event loop while workers load the shared data. An open modal dialog waits for an answer, so a
 * DialogCloser closes each one and keeps the titles as a record of what was shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "LogCapture.h"
#include "studies/viewmodels/ViewModelServices.h"
#include "services/Infrastructure/AppDataService.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "shell/windows/App.h"
#include "shell/models/DefaultSettingsService.h"
#include "shell/app/MainViewModel.h"

using Ulzo::Composition::App;

namespace {

// Closes every modal dialog as soon as it shows, noting its title.
class DialogCloser {
public:
    // The timer also ticks in the event loop of an open dialog, which is how that dialog gets
    // closed. It is a member, so its callback ends together with the object it captures.
    DialogCloser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                titles.push_back(modal->windowTitle().toStdString());
                modal->close();
            }
        });
        timer_.start();
    }
    std::vector<std::string> titles;

private:
    QTimer timer_;
};

class AppTest : public ::testing::Test {
protected:
    AppTest() { std::filesystem::create_directories(folder / "Ephemerides"); }
    ~AppTest() override {
        // The App goes before its folder is deleted and before the window it was given is
        // destroyed. The error code keeps a failed removal from throwing out of the destructor.
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    App::Options Options() {
        App::Options options;
        options.CreateMainWindow = [this] { return &window; };
        options.LocalApplicationData = folder / "AppData";
        options.ConfigureFileLogging = false;
        options.EphemerisBaseDirectory = folder;  // an empty data folder: every core file is missing
        // The file is never created, so opening it must fail. The tests expect a pending path from
        // these arguments, which shows that the switch is passed over and the upper-case extension
        // accepted.
        options.Arguments = {"--safe-mode", (folder / "Moon.ULZO").string()};
        return options;
    }

    // Named after the running test, so no two tests share a folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("ulzo-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    QWidget window;
    std::unique_ptr<App> app;
};

}  // namespace

TEST_F(AppTest, StartupWarnsOfMissingFilesThenOpensTheRequestedWorkspace) {
    auto log = LogCapture::Install();
    app = std::make_unique<App>(Options());
    app->OnFrameworkInitializationCompleted();

    auto main = app->ServiceProvider()->GetRequired<Ulzo::ViewModels::MainViewModel>();
    EXPECT_EQ(main->CurrentTheme(), "Dark");  // no theme file
    EXPECT_FALSE(main->OpenLocationsEditorCmd().CanExecute());
    ASSERT_TRUE(app->FileRequests()->PendingPath());

    // Made before the window counts as loaded, so that no dialog can come up unwatched.
    DialogCloser closer;
    app->OnMainWindowLoaded();
    // The shared data loads on workers: the window is not held meanwhile.
    EXPECT_FALSE(main->OpenLocationsEditorCmd().CanExecute());

    // The second title appears while the open is still failing, so the wait also covers the end of
    // the busy state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.titles.size() >= 2 && !main->IsBusy(); }, 30000));
    EXPECT_TRUE(main->OpenLocationsEditorCmd().CanExecute());
    // The warning first; then the requested file, which does not exist, fails to open.
    ASSERT_EQ(closer.titles.size(), 2u);
    EXPECT_EQ(closer.titles[0], "Ephemeris Files Missing");
    EXPECT_EQ(closer.titles[1], "Error");
    // The request is used up even though the file could not be opened.
    EXPECT_FALSE(app->FileRequests()->PendingPath());

    int missingWarnings = 0;
    // The warning shown as a dialog is logged as well, once. rfind from position 0 tests whether
    // the message starts with the text.
    for (const auto& message : log->Messages(Vantel::Logging::LogLevel::Warning))
        if (message.rfind("Ephemeris Files Missing failed: ", 0) == 0) {
            ++missingWarnings;
            EXPECT_NE(message.find("Reinstalling the application restores them."), std::string::npos);
        }
    EXPECT_EQ(missingWarnings, 1);
}

TEST_F(AppTest, TheRequestedWorkspaceOpensOnlyOnceTheMissingFilesWarningIsClosed) {
    app = std::make_unique<App>(Options());
    app->OnFrameworkInitializationCompleted();
    auto main = app->ServiceProvider()->GetRequired<Ulzo::ViewModels::MainViewModel>();
    app->OnMainWindowLoaded();

    // Looks the dialog up afresh on each call instead of keeping a pointer that may dangle once it
    // is closed.
    const auto warning = [] {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->windowTitle() == "Ephemeris Files Missing" ? modal : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return warning() != nullptr; }, 30000));
    // The start-up goes on around the open warning, but the file waits for it.
    QTest::qWait(200);
    ASSERT_TRUE(warning());
    EXPECT_TRUE(app->FileRequests()->PendingPath());
    EXPECT_FALSE(main->IsBusy());

    warning()->close();
    // Made only now: earlier it would have closed the warning this test keeps open. Its titles
    // therefore hold just what follows the warning.
    DialogCloser closer;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.titles.empty() && !main->IsBusy(); }, 30000));
    // The file, which does not exist, was tried (not refused as arriving while busy).
    EXPECT_EQ(closer.titles, std::vector<std::string>{"Error"});
    EXPECT_FALSE(app->FileRequests()->PendingPath());
}

TEST_F(AppTest, TheDefaultSettingsAreReadOnAWorkerAndTheStartupWorkspaceTakesThem) {
    {
        Vantel::Infrastructure::AppDataService appData(folder / "AppData", "Ulzo", std::nullopt);
        Ulzo::Services::DefaultSettingsService writer(appData);
        // Any value but the built-in 1 would do; it tells the file's settings from the defaults
        // below.
        writer.GetSettings()->Interval = 7;
        writer.SaveAsync();
    }
    auto options = Options();
    // With no file requested, the start-up workspace stays in place and can be seen taking the
    // settings.
    options.Arguments.clear();
    app = std::make_unique<App>(options);
    app->OnFrameworkInitializationCompleted();
    auto main = app->ServiceProvider()->GetRequired<Ulzo::ViewModels::MainViewModel>();
    // The main view model's first workspace was built without reading the file.
    EXPECT_EQ(main->WorkspaceViewModel()->DefaultSettingsModel()->Interval, 1);

    DialogCloser closer;
    app->OnMainWindowLoaded();
    // The command becomes available once the settings are loaded, so it marks the moment to
    // compare.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->OpenDefaultSettingsEditorCmd().CanExecute(); }, 30000));
    EXPECT_EQ(main->WorkspaceViewModel()->DefaultSettingsModel()->Interval, 7);
    const auto service = app->ServiceProvider()->GetRequired<Ulzo::Services::Interfaces::IDefaultSettingsService>();
    EXPECT_EQ(service->GetSettings()->Interval, 7);
}

TEST_F(AppTest, WithoutAMainWindowStartupStopsAfterTheTheme) {
    auto options = Options();
    options.CreateMainWindow = nullptr;
    app = std::make_unique<App>(options);
    app->OnFrameworkInitializationCompleted();
    EXPECT_EQ(app->MainWindow(), nullptr);
    // Without a window there is no file request handling, so FileRequests gives null, while the
    // data check exists all the same.
    EXPECT_EQ(app->FileRequests(), nullptr);
    EXPECT_TRUE(app->DataCheck());
}

TEST_F(AppTest, AWorkerPoolThatCannotStartIsReportedAtStartup) {
    // The hook is static and outlives this App, so it has to be cleared at the end or later tests
    // would get no workers either.
    Vantel::SwissEphemeris::SwissEphemerisThreadPool::SetThreadPreparationForTesting(
        [] { throw std::runtime_error("No thread for you."); });
    auto options = Options();
    options.Arguments.clear();
    app = std::make_unique<App>(options);
    app->OnFrameworkInitializationCompleted();

    DialogCloser closer;
    app->OnMainWindowLoaded();
    // Searches the titles instead of comparing the list, because the missing files warning may
    // show up too.
    const auto reported = [&] {
        return std::find(closer.titles.begin(), closer.titles.end(), App::WorkersNotStartedTitle) != closer.titles.end();
    };
    // An expectation and not an assertion, so that the clean-up below also runs when the wait
    // fails.
    EXPECT_TRUE(QTest::qWaitFor(reported, 30000));
    app.reset();
    Vantel::SwissEphemeris::SwissEphemerisThreadPool::SetThreadPreparationForTesting(nullptr);
}
