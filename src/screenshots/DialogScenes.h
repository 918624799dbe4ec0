#pragma once

#include "ScreenshotCamera.h"

class QWidget;

namespace Ulzo::AppViewModels {
class ServiceContainer;
}

namespace Ulzo::Screenshots {

// Every dialog and editor of the application, opened through the services
// the application itself uses, over the main window: the about box, the
// message dialogs (a long-path error among them), the name-entry dialog, the
// preset questions, the default-settings editor and the locations editor with
// its menus.
void TakeDialogs(ScreenshotCamera& camera, Ulzo::AppViewModels::ServiceContainer& services, QWidget& mainWindow);

}  // namespace Ulzo::Screenshots
