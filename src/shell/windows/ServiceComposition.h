#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "shell/app/ServiceContainer.h"
#include "shell/windows/ShowWindowService.h"

class QWidget;

namespace Ulzo::Composition {

// What the container cannot know by itself: the main window (read on every
// use, because it exists only after the container), the default-settings
// editor's window, and, for tests, where the data folders live.
struct CompositionOptions {
    std::function<QWidget*()> MainWindow;
    Services::ShowWindowService::EditorWindowFactory EditorWindowFactory;
    std::optional<std::filesystem::path> LocalApplicationData;
    // False keeps the process-wide log set-up untouched (tests).
    bool ConfigureFileLogging = true;
};

// Registers every service of the application and builds the container. Each
// call builds a container of its own; nothing outside it is changed.
std::shared_ptr<Vantel::AppShell::ServiceContainer> BuildServices(const CompositionOptions& options);

// Switches the application's colours between dark and light.
void ApplyThemeVariant(bool dark);

}  // namespace Ulzo::Composition
