// Renders the application's windows offscreen, in both themes, as PNG files:
// the main window with one study of each kind (the geocentric one generated),
// the default-settings editor and the locations editor. What a user would see,
// for looking at before a change is let go.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <iostream>

#include "Program.h"
#include "Vantel/SwissEphemeris/LocalDateTime.h"
#include "Vantel/Ulzo/Models/StudyTypeCatalog.h"
#include "Vantel/Ulzo/Services/Interfaces/IShowWindowService.h"
#include "Vantel/Ulzo/ViewModels/EphemeridesStudyViewModels.h"
#include "Vantel/Ulzo/ViewModels/MainViewModel.h"
#include "Vantel/Ulzo/Views/MainWindow.h"
#include "Vantel/Ulzo/Views/UlzoApplication.h"

namespace {

// Polls the condition while keeping the event loop running. The condition is asked before the
// clock, so one that already holds returns at once. The limit is approximate: events handled
// between two checks can carry the wait past it.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The condition never holds, so this runs the event loop for the full 400 ms, giving layouts,
// repaints and short timers time to finish before a picture is taken.
void Settle() {
    WaitUntil([] { return false; }, 400);
}

// Returns false when the PNG cannot be written; callers add the negated result to their failure
// count, so one bad file does not stop the rest.
bool Save(QWidget* window, const QDir& folder, const QString& name) {
    Settle();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        std::cerr << "Could not write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

// The modal window that a command opened, once it shows.
QWidget* ShownModal() {
    // The condition below assigns as it tests, so this holds the last widget seen: the modal, or
    // null after three seconds without one. Callers must test it.
    QWidget* modal = nullptr;
    WaitUntil([&] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 3000);
    return modal;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to precede BuildApp, since QApplication picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = Program::BuildApp(argc, argv);
    // Read after BuildApp on purpose: QApplication takes the options it knows out of argc and
    // argv, so argv[1] is the first argument it left.
    const QDir output(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    QDir().mkpath(output.path());
    const auto data = std::filesystem::temp_directory_path() / "ulzo-screenshots";
    // Starts from an empty data folder, so files left by an interrupted run cannot change the
    // pictures.
    std::filesystem::remove_all(data);

    Ulzo::Composition::App::Options options;
    options.LocalApplicationData = data;
    options.ConfigureFileLogging = false;
    int failures = 0;
    {
        // Lives in an inner scope so that it is destroyed before its data folder is removed below.
        Ulzo::Views::UlzoApplication ulzo(std::move(options));
        ulzo.Start();
        ulzo.App().OnMainWindowLoaded();
        auto main = ulzo.App().ServiceProvider()->GetRequired<Ulzo::ViewModels::MainViewModel>();
        auto* window = ulzo.Window();
        window->resize(1400, 820);

        using Ulzo::Models::StudyTypeCatalog;
        auto& workspace = *main->WorkspaceViewModel();
        // The geocentric kind is created last because the cast below expects the selected study to
        // be that one.
        for (const auto* kind :
             {&StudyTypeCatalog::TopocentricEphemerides(), &StudyTypeCatalog::HeliocentricEphemerides(),
              &StudyTypeCatalog::GeocentricEphemerides()})
            workspace.NewStudyCmd().Execute(std::any(kind));
        auto geocentric = std::dynamic_pointer_cast<Ulzo::ViewModels::GeocentricEphemeridesStudyViewModel>(
            workspace.SelectedStudyViewModel());
        using Vantel::SwissEphemeris::MakeLocalDateTime;
        geocentric->SetStartDateTime(MakeLocalDateTime(2024, 1, 1));
        geocentric->SetEndDateTime(MakeLocalDateTime(2024, 3, 31));
        // Counts the bodies passed, not the bodies selected: indexes 0 to 5 are selected, the
        // seventh sees 6 and is left alone.
        int chosen = 0;
        for (const auto& body : geocentric->Bodies().Items())
            if (chosen++ < 6) body->SetIsSelected(true);
        Settle();
        if (geocentric->GenerateCmd().CanExecute({})) geocentric->GenerateCmd().Execute({});
        // A run that does not end within 30 seconds counts as a failure, but the pictures are
        // still taken.
        if (!WaitUntil([&] { return geocentric->IsRunComplete(); }, 30000)) {
            std::cerr << "The geocentric study did not finish generating\n";
            ++failures;
        }

        auto windows = ulzo.App().ServiceProvider()->GetRequired<Ulzo::Services::Interfaces::IShowWindowService>();
        for (const bool dark : {true, false}) {
            main->SetIsDarkTheme(dark);
            const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
            failures += !Save(window, output, QStringLiteral("main-window-") + theme);
            if (auto* file = window->findChild<QMenu*>(QStringLiteral("MainWindowFileMenuItem"))) {
                // With the pointer on Open, as a user reaching for it sees it.
                file->popup(window->mapToGlobal(QPoint(15, 24)));
                file->setActiveAction(window->findChild<QAction*>(QStringLiteral("OpenWorkspaceMenuItem")));
                failures += !Save(file, output, QStringLiteral("file-menu-") + theme);
                file->close();
            }

            try {
                // The call has to return with the editor still open, because the modal is looked
                // for only afterwards.
                windows->ShowDefaultSettingsEditor();
                if (QWidget* editor = ShownModal()) {
                    failures += !Save(editor, output, QStringLiteral("default-settings-editor-") + theme);
                    editor->close();
                }
            } catch (const std::exception& e) {
                std::cerr << "Default-settings editor: " << e.what() << '\n';
                ++failures;
            }
            // Without this wait ShownModal could find the closing settings editor and save it
            // under the name of the locations editor.
            WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }, 3000);
            windows->ShowLocationsEditor();
            if (QWidget* editor = ShownModal()) {
                failures += !Save(editor, output, QStringLiteral("locations-editor-") + theme);
                editor->close();
            }
            // The same wait, so that the next theme's pass does not begin with this editor still
            // modal.
            WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }, 3000);
        }
        main->SetIsDarkTheme(true);
        workspace.ResetIsDirty();
    }
    std::filesystem::remove_all(data);
    return failures == 0 ? 0 : 1;
}
