// Renders every window of the application offscreen, in both themes, as PNG
// files: the main window with one study of each kind before and after a run,
// every menu and pop-up open, and every dialog and editor. What a user would
// see, for looking at before a change is let go.
#include <QApplication>
#include <QDir>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "../app/Program.h"
#include "ChartScenes.h"
#include "DialogScenes.h"
#include "EventsScenes.h"
#include "ScreenshotCamera.h"
#include "StudyScenes.h"
#include "app_viewmodels/MainViewModel.h"
#include "application_window/MainWindow.h"
#include "application_window/UlzoApplication.h"

namespace {

constexpr bool Themes[] = {true, false};

QString ThemeName(bool dark) { return dark ? QStringLiteral("dark") : QStringLiteral("light"); }

// The places a user keeps, so the location lists and the locations editor
// show rows as they would on a used machine.
void SeedLocations(const std::filesystem::path& data) {
    const auto folder = data / "VantelData";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Locations.json")
        << R"([{"Name":"New York, NY","TimeZoneId":"America/New_York","Latitude":40.7128,"Longitude":-74.006,"Height":33},)"
        << R"({"Name":"London, United Kingdom","TimeZoneId":"Europe/London","Latitude":51.5072,"Longitude":-0.1276,"Height":36},)"
        << R"({"Name":"Sydney, Australia","TimeZoneId":"Australia/Sydney","Latitude":-33.8688,"Longitude":151.2093,"Height":190},)"
        << R"({"Name":"Tokyo, Japan","TimeZoneId":"Asia/Tokyo","Latitude":35.6762,"Longitude":139.6503,"Height":131},)"
        << R"({"Name":"São Paulo, Brazil","TimeZoneId":"America/Sao_Paulo","Latitude":-23.5558,"Longitude":-46.6396,"Height":2493},)"
        << R"({"Name":"Reykjavík, Iceland","TimeZoneId":"Atlantic/Reykjavik","Latitude":64.1466,"Longitude":-21.9426,"Height":0}])";
}

// Exports with a describing header, so the Study menu shows one of its
// export options checked and one not.
void SeedExportSettings(const std::filesystem::path& data) {
    const auto folder = data / "Ulzo";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ExportSettings.json") << R"({"IncludeHeader":true,"DecimalComma":false})";
}

// The offscreen platform's own screen is 800 pixels square, smaller than the
// window, so menus and pop-ups would be pushed onto it away from their owners;
// on a desktop-sized screen they open where a user sees them.
void UseDesktopSizedScreen(const std::filesystem::path& folder) {
    const auto config = folder / "screen.json";
    std::ofstream(config) << R"({"screens":[{"name":"Desktop","x":0,"y":0,"width":1920,"height":1200,)"
                          << R"("logicalDpiX":96,"logicalDpiY":96,"dpr":1}]})";
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // One folder per run, so two runs on one machine never share their data.
    const auto data = std::filesystem::temp_directory_path() /
                      ("ulzo-screenshots-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    UseDesktopSizedScreen(data);
    auto application = Program::BuildApp(argc, argv);
    const QDir output(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    QDir().mkpath(output.path());
    SeedLocations(data);
    SeedExportSettings(data);

    Ulzo::Composition::App::Options options;
    options.LocalApplicationData = data;
    options.ConfigureFileLogging = false;
    Ulzo::Screenshots::ScreenshotCamera camera(output);
    {
        Ulzo::ApplicationWindow::UlzoApplication ulzo(std::move(options));
        ulzo.Start();
        ulzo.App().OnMainWindowLoaded();
        auto services = ulzo.App().ServiceProvider();
        auto main = services->GetRequired<Ulzo::AppViewModels::MainViewModel>();
        auto& window = *ulzo.Window();
        window.resize(1400, 820);

        const auto studies = Ulzo::Screenshots::CreateStudies(*main);
        for (const bool dark : Themes) {
            main->SetIsDarkTheme(dark);
            camera.SetTheme(ThemeName(dark));
            Ulzo::Screenshots::TakeStudies(camera, window, *main, studies, QStringLiteral("before-run"));
            // The geocentric study is shown last, so its pop-ups are the ones opened.
            Ulzo::Screenshots::TakeSettingsPopups(camera, window, studies.empty() ? QString() : studies.back().Kind);
            if (!studies.empty()) {
                // The topocentric study is sidereal and equatorial.
                Ulzo::Screenshots::TakeSiderealLists(camera, window, *main, studies.front());
                Ulzo::Screenshots::TakeRunningStudy(camera, window, *main, studies.front());
            }
        }
        if (!Ulzo::Screenshots::GenerateStudies(studies))
            camera.Fail(QStringLiteral("A study did not finish generating"));
        if (!studies.empty() && !Ulzo::Screenshots::FindStudyEvents(studies.back()))
            camera.Fail(QStringLiteral("The study's events were not found"));
        for (const bool dark : Themes) {
            main->SetIsDarkTheme(dark);
            camera.SetTheme(ThemeName(dark));
            Ulzo::Screenshots::TakeStudies(camera, window, *main, studies, QStringLiteral("after-run"));
            if (!studies.empty()) Ulzo::Screenshots::TakeStudyEvents(camera, window, *main, studies.back());
            Ulzo::Screenshots::TakeRecordsPopups(camera, window, studies.empty() ? QString() : studies.back().Kind);
            Ulzo::Screenshots::TakeMainWindowMenus(camera, window);
            Ulzo::Screenshots::TakeDialogs(camera, *services, window);
        }
        // Last, so that no other shot lists the extra study.
        const auto century = Ulzo::Screenshots::CreateCenturyStudy(*main);
        if (!century) camera.Fail(QStringLiteral("The century study did not finish generating"));
        for (const bool dark : Themes) {
            if (!century) break;
            main->SetIsDarkTheme(dark);
            camera.SetTheme(ThemeName(dark));
            Ulzo::Screenshots::TakeChart(camera, window, *main, century);
        }
        main->SetIsDarkTheme(true);
        main->WorkspaceViewModel()->ResetIsDirty();
    }
    std::filesystem::remove_all(data);
    if (camera.Failures() > 0) std::cerr << camera.Failures() << " screenshots failed\n";
    return camera.Failures() == 0 ? 0 : 1;
}
