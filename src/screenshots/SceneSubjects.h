#pragma once

#include "ScreenshotCamera.h"

// What the main window's scenes work on, declared once for their headers.
namespace Ulzo::StudyViewModels {
class EphemeridesStudyViewModel;
}
namespace Ulzo::AppViewModels {
class MainViewModel;
}
namespace Ulzo::ApplicationWindow {
class MainWindow;
}
