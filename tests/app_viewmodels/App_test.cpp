/*
 * Starts the application object against a temporary folder and checks its start-up and exit: which
 * dialogs show and in what order, when editor commands become available, and what becomes of the
 * workspace file named in the arguments. A test builds an App from the fixture's options, calls
 * OnFrameworkInitializationCompleted, and then calls OnMainWindowLoaded if it needs the loads to
 * begin. The loads end on workers and the dialogs are modal, so tests spin the event loop until a
 * condition holds.
 */
#include "composition/App.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "LogCapture.h"
#include "app_viewmodels/MainViewModel.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "services/AppDataService.h"
#include "services/HttpClient.h"
#include "services/UpdateCheckService.h"
#include "study_viewmodels/ViewModelServices.h"
#include "workspace_models/DefaultSettingsService.h"

using Ulzo::Composition::App;

namespace {

// Closes every modal dialog as soon as it shows, noting its title.
class DialogCloser {
public:
    // The timer ticks in whatever event loop is running, also the nested one of a modal dialog, so
    // a dialog that blocks its caller is still closed from here.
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

// A server on the loopback address that takes one connection and never says
// a word, as a download site that hangs would.
class SilentServer {
public:
    SilentServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which lets the system pick a free one;
        // getsockname then reads it back for Address().
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 1) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback socket");
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() {
        if (client_ >= 0) close(client_);
        close(listener_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // The scheme is https though nothing here speaks TLS: the connection is made, but the client's
    // handshake gets no reply and it stays waiting.
    std::string Address() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    bool WaitForConnection(std::chrono::milliseconds timeout) {
        pollfd waiting{listener_, POLLIN, 0};
        // poll gives 1 once a connection is waiting, 0 on timeout and -1 on error. The accepted
        // socket is kept open in client_, so the client meets silence rather than a hang-up.
        if (poll(&waiting, 1, static_cast<int>(timeout.count())) != 1) return false;
        client_ = accept(listener_, nullptr, nullptr);
        return client_ >= 0;
    }

private:
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
};

class AppTest : public ::testing::Test {
protected:
    AppTest() { std::filesystem::create_directories(folder / "Ephemerides"); }
    ~AppTest() override {
        // The app must go while its folder still exists; left to the member's own destruction it
        // would outlive it. The error code keeps a failed removal from throwing out of the
        // destructor.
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
        // Moon.ULZO is never created, so the start-up has a file to open and that opening fails
        // with an Error dialog.
        options.Arguments = {"--safe-mode", (folder / "Moon.ULZO").string()};
        return options;
    }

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

    auto main = app->ServiceProvider()->GetRequired<Ulzo::AppViewModels::MainViewModel>();
    EXPECT_EQ(main->CurrentTheme(), "Dark");  // no theme file
    EXPECT_FALSE(main->OpenLocationsEditorCmd().CanExecute());
    ASSERT_TRUE(app->FileRequests()->PendingPath());

    DialogCloser closer;
    app->OnMainWindowLoaded();
    // The shared data loads on workers: the window is not held meanwhile.
    EXPECT_FALSE(main->OpenLocationsEditorCmd().CanExecute());

    // A title is noted before its dialog has closed, so two titles alone do not mean the failed
    // opening is over; IsBusy going false does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.titles.size() >= 2 && !main->IsBusy(); }, 30000));
    EXPECT_TRUE(main->OpenLocationsEditorCmd().CanExecute());
    // The warning first; then the requested file, which does not exist, fails to open.
    ASSERT_EQ(closer.titles.size(), 2u);
    EXPECT_EQ(closer.titles[0], "Ephemeris Files Missing");
    EXPECT_EQ(closer.titles[1], "Error");
    EXPECT_FALSE(app->FileRequests()->PendingPath());

    int missingWarnings = 0;
    for (const auto& message : log->Messages(Ulzo::Core::LogLevel::Warning))
        if (message.rfind("Ephemeris Files Missing failed: ", 0) == 0) {
            ++missingWarnings;
            EXPECT_NE(message.find("Reinstalling the application restores them."), std::string::npos);
        }
    EXPECT_EQ(missingWarnings, 1);
}

TEST_F(AppTest, TheRequestedWorkspaceOpensOnlyOnceTheMissingFilesWarningIsClosed) {
    app = std::make_unique<App>(Options());
    app->OnFrameworkInitializationCompleted();
    auto main = app->ServiceProvider()->GetRequired<Ulzo::AppViewModels::MainViewModel>();
    app->OnMainWindowLoaded();

    const auto warning = [] {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->windowTitle() == "Ephemeris Files Missing" ? modal : nullptr;
    };
    // No DialogCloser runs yet, so the warning stays open until this test closes it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return warning() != nullptr; }, 30000));
    // The start-up goes on around the open warning until its loads have
    // settled, but the file waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->OpenDefaultSettingsEditorCmd().CanExecute(); }, 30000));
    ASSERT_TRUE(warning());
    EXPECT_TRUE(app->FileRequests()->PendingPath());
    EXPECT_FALSE(main->IsBusy());

    warning()->close();
    // Made only after the warning is closed, so its list holds just what follows: the one Error of
    // the file that is not there.
    DialogCloser closer;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.titles.empty() && !main->IsBusy(); }, 30000));
    // The file, which does not exist, was tried (not refused as arriving while busy).
    EXPECT_EQ(closer.titles, std::vector<std::string>{"Error"});
    EXPECT_FALSE(app->FileRequests()->PendingPath());
}

TEST_F(AppTest, TheDefaultSettingsAreReadOnAWorkerAndTheStartupWorkspaceTakesThem) {
    {
        // Writes the settings file before the App exists. 7 differs from the built-in 1, so the
        // value seen later tells whether the file was read.
        Ulzo::Services::AppDataService appData(folder / "AppData", "Ulzo", std::nullopt);
        Ulzo::WorkspaceModels::DefaultSettingsService writer(appData);
        writer.GetSettings()->Interval = 7;
        writer.Save();
    }
    auto options = Options();
    // With no file to open, the workspace made at start-up stays the current one and can be
    // checked for the loaded settings.
    options.Arguments.clear();
    app = std::make_unique<App>(options);
    app->OnFrameworkInitializationCompleted();
    auto main = app->ServiceProvider()->GetRequired<Ulzo::AppViewModels::MainViewModel>();
    // The main view model's first workspace was built without reading the file.
    EXPECT_EQ(main->WorkspaceViewModel()->DefaultSettingsModel()->Interval, 1);

    DialogCloser closer;
    app->OnMainWindowLoaded();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->OpenDefaultSettingsEditorCmd().CanExecute(); }, 30000));
    EXPECT_EQ(main->WorkspaceViewModel()->DefaultSettingsModel()->Interval, 7);
    const auto service = app->ServiceProvider()->GetRequired<Ulzo::WorkspaceModels::IDefaultSettingsService>();
    EXPECT_EQ(service->GetSettings()->Interval, 7);
}

TEST_F(AppTest, WithoutAMainWindowStartupStopsAfterTheTheme) {
    auto options = Options();
    // An empty factory means no window: initialization still sets DataCheck but makes no
    // FileRequests, which stays null.
    options.CreateMainWindow = nullptr;
    app = std::make_unique<App>(options);
    app->OnFrameworkInitializationCompleted();
    EXPECT_EQ(app->MainWindow(), nullptr);
    EXPECT_EQ(app->FileRequests(), nullptr);
    EXPECT_TRUE(app->DataCheck());
}

TEST_F(AppTest, AWorkerPoolThatCannotStartIsReportedAtStartup) {
    // The hook is static and outlives the App, so it has to be cleared at the end or pools in
    // later tests would fail to start as well.
    Ulzo::EphemerisEngine::SwissEphemerisThreadPool::SetThreadPreparationForTesting(
        [] { throw std::runtime_error("No thread for you."); });
    auto options = Options();
    options.Arguments.clear();
    app = std::make_unique<App>(options);
    app->OnFrameworkInitializationCompleted();

    DialogCloser closer;
    app->OnMainWindowLoaded();
    const auto reported = [&] {
        return std::find(closer.titles.begin(), closer.titles.end(), App::WorkersNotStartedTitle) != closer.titles.end();
    };
    // Not an ASSERT: a time-out must still reach the lines that drop the app and clear the hook.
    EXPECT_TRUE(QTest::qWaitFor(reported, 30000));
    app.reset();
    Ulzo::EphemerisEngine::SwissEphemerisThreadPool::SetThreadPreparationForTesting(nullptr);
}

TEST_F(AppTest, ExitDoesNotWaitForAnUpdateCheckTheServerNeverAnswers) {
    using namespace Ulzo::Services;
    SilentServer server;
    app = std::make_unique<App>(Options());
    app->OnFrameworkInitializationCompleted();
    // Registered before the window loads, so the check started then gets this service. The address
    // is captured by value because the factory runs later.
    app->ServiceProvider()->AddSingleton<IUpdateCheckService>([site = server.Address()](auto&) {
        return std::make_shared<UpdateCheckService>(std::make_shared<CurlHttpClient>("Ulzo/test"),
                                                    DeploymentSettings{site, site}, "ulzo", "1.0.0");
    });
    DialogCloser closer;
    app->OnMainWindowLoaded();
    // The check must be connected before the exit is timed, or a fast exit would prove nothing.
    ASSERT_TRUE(server.WaitForConnection(std::chrono::seconds(20)));

    // Unstopped, the check would hold the exit until its 10 s timeout.
    const auto closing = std::chrono::steady_clock::now();
    app.reset();
    // 5 s is half the check's timeout: an exit that waited it out fails, while a slow machine has
    // room.
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(5));
}
