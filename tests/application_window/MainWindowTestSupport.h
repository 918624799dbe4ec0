#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app_viewmodels/MainViewModel.h"
#include "application_window/MainWindow.h"
#include "application_window/UlzoApplication.h"
#include "services/ShowWindowServiceBase.h"
#include "services/StartupDataGate.h"
#include "study_kind_views/EphemeridesStudyView.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_viewmodels/ViewModelServices.h"

// Closes every modal window as soon as it shows, noting its title.
class DialogCloser {
public:
    // With an answer, the dialog's button of that text is clicked; without
    // one, the dialog is closed as by its title bar.
    explicit DialogCloser(QString answer = {}) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                titles.push_back(modal->windowTitle().toStdString());
                for (auto* button : modal->findChildren<QAbstractButton*>())
                    if (!answer.isEmpty() && button->text().remove('&') == answer) {
                        button->click();
                        return;
                    }
                modal->close();
            }
        });
        timer_.start();
    }
    std::vector<std::string> titles;

private:
    QTimer timer_;
};

// The file pickers, answered by the test: each pick takes the next queued path.
class ScriptedStorageProvider final : public Ulzo::Services::IStorageProvider {
public:
    QFuture<std::vector<Ulzo::Services::PickedFile>> OpenFilePicker(
        const Ulzo::Services::FilePickerOpenOptions& options) override {
        titles.push_back(options.Title);
        if (paths.empty()) return QtFuture::makeReadyFuture(std::vector<Ulzo::Services::PickedFile>());
        return QtFuture::makeReadyFuture(std::vector<Ulzo::Services::PickedFile>{Next()});
    }
    QFuture<std::optional<Ulzo::Services::PickedFile>> SaveFilePicker(
        const Ulzo::Services::FilePickerSaveOptions& options) override {
        titles.push_back(options.Title);
        if (paths.empty()) return QtFuture::makeReadyFuture(std::optional<Ulzo::Services::PickedFile>());
        return QtFuture::makeReadyFuture(std::optional<Ulzo::Services::PickedFile>(Next()));
    }

    std::deque<std::string> paths;
    std::vector<std::string> titles;

private:
    Ulzo::Services::PickedFile Next() {
        Ulzo::Services::PickedFile picked{paths.front()};
        paths.pop_front();
        return picked;
    }
};

// Runs the event loop until the condition holds or the time is up.
inline bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Starts the real application as a user starts it, its file pickers answered
// by `picker`, and lets its start-up settle; null if the shared data it loads
// on workers never arrives.
inline std::unique_ptr<Ulzo::ApplicationWindow::UlzoApplication> StartApplication(
    Ulzo::Composition::App::Options options, std::shared_ptr<ScriptedStorageProvider> picker) {
    auto ulzo = std::make_unique<Ulzo::ApplicationWindow::UlzoApplication>(
        std::move(options), [picker](Ulzo::AppViewModels::ServiceContainer& services) {
            using Factory = Ulzo::Services::ShowWindowServiceBase::StorageProviderFactory;
            services.AddInstance<Factory>(std::make_shared<Factory>([picker] { return picker; }));
        });
    ulzo->Start();
    ulzo->App().OnMainWindowLoaded();
    const auto gate = ulzo->App().ServiceProvider()->GetRequired<Ulzo::Services::StartupDataGate>();
    if (!WaitUntil([&] { return gate->IsOpen(); })) return nullptr;
    QApplication::processEvents();
    return ulzo;
}

// The real application, started as a user starts it, over a fresh data folder
// of its own.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    ~MainWindowTest() override {
        ulzo.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    Ulzo::Composition::App::Options Options() const {
        Ulzo::Composition::App::Options options;
        options.LocalApplicationData = folder / "AppData";
        options.ConfigureFileLogging = false;
        return options;
    }

    // Starts the application and lets its start-up settle.
    void Start(Ulzo::Composition::App::Options options) {
        ulzo = StartApplication(std::move(options), picker);
        ASSERT_TRUE(ulzo) << "the shared data did not load";
    }
    void Start() { Start(Options()); }

    Ulzo::ApplicationWindow::MainWindow& Window() const { return *ulzo->Window(); }
    Ulzo::AppViewModels::MainViewModel& Main() const {
        return *ulzo->App().ServiceProvider()->GetRequired<Ulzo::AppViewModels::MainViewModel>();
    }
    Ulzo::WorkspaceViewModels::WorkspaceViewModel& Workspace() const { return *Main().WorkspaceViewModel(); }

    template <class T = QWidget>
    T* Find(const char* name) const {
        return Window().findChild<T*>(QString::fromLatin1(name));
    }
    QAction* Action(const char* name) const { return Find<QAction>(name); }

    // The shown study's records as the Study menu's Export Records writes them
    // to `name` in the test's folder; empty when the export did not end.
    std::string ExportRecordsThroughTheMenu(const Ulzo::StudyKindViews::EphemeridesStudyView& view,
                                            const std::string& name) const {
        const auto csv = folder / name;
        picker->paths.push_back(csv.string());
        // The menu's items follow the buttons as it opens.
        emit Find<QMenu>("StudyMenuItem")->aboutToShow();
        Action("ExportRecordsMenuItem")->trigger();
        // The next export can start once this one has ended, after its file is in place.
        if (!WaitUntil([&] { return std::filesystem::exists(csv) && !view.viewModel()->ExportToCsvCmd().IsRunning(); },
                       10000))
            return {};
        std::ifstream in(csv, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void AddGeocentricStudy() const {
        QAction* item = Action("NewGeocentricEphemerisMenuItem");
        ASSERT_NE(item, nullptr);
        item->trigger();
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("ulzo-main-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::shared_ptr<ScriptedStorageProvider> picker = std::make_shared<ScriptedStorageProvider>();
    std::unique_ptr<Ulzo::ApplicationWindow::UlzoApplication> ulzo;
};
