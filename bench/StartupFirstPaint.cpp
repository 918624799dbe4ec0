// The application started as `ulzo` starts it, ended at the main window's
// first paint: process start to painted window, timed as a whole process
// beside minimal_window (the same toolkit, one empty window), e.g.
//   QT_QPA_PLATFORM=offscreen /usr/bin/time -f %e ./build/startup_first_paint
// Its data folder is a fresh one under the system's temporary folder, removed
// at the end, so every start is a first start and the user's files are left alone.
// The process ends at the paint, its teardown left out (see FirstPaintQuits.h).
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "FirstPaintQuits.h"
#include "Program.h"
#include "application_window/UlzoApplication.h"
#include "core/FreedHeap.h"

int main(int argc, char** argv) {
    const auto folder = std::filesystem::temp_directory_path() / ("ulzo-startup-" + std::to_string(::getpid()));
    // As the application's entry does.
    Ulzo::Core::MapLargeBlocksOnTheirOwn();
    auto application = Program::BuildApp(argc, argv);
    FirstPaintQuits quits([&folder] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    application->installEventFilter(&quits);
    Ulzo::Composition::App::Options options;
    options.LocalApplicationData = folder;
    Ulzo::ApplicationWindow::UlzoApplication ulzo(std::move(options));
    ulzo.Start();
    return QApplication::exec();
}
