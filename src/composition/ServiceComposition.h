#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app_viewmodels/ServiceContainer.h"
#include "composition/ShowWindowService.h"

class QWidget;

namespace Ulzo::Composition {

// What the container cannot know by itself: the main window (read on every
// use, because it exists only after the container), the default-settings
// editor's window, and, for tests, where the data folders live.
struct CompositionOptions {
    std::function<QWidget*()> MainWindow;
    ShowWindowService::EditorWindowFactory EditorWindowFactory;
    std::optional<std::filesystem::path> LocalApplicationData;
    // False keeps the process-wide log set-up untouched (tests).
    bool ConfigureFileLogging = true;
};

// Registers every service of the application and builds the container. Each
// call builds a container of its own; nothing outside it is changed.
std::shared_ptr<Ulzo::AppViewModels::ServiceContainer> BuildServices(const CompositionOptions& options);

// Switches the application's colours between dark and light.
void ApplyThemeVariant(bool dark);

}  // namespace Ulzo::Composition
