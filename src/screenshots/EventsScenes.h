#pragma once

#include "StudyScenes.h"

namespace Ulzo::Screenshots {

// Finds the study's events as a click on its Events tab's Find would, and
// waits for the list; false when it did not fill.
bool FindStudyEvents(const StudyShot& study);
// The main window showing the study's Events tab, named "main-<kind>-events",
// then its records again.
void TakeStudyEvents(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window,
                     Ulzo::AppViewModels::MainViewModel& main, const StudyShot& study);

}  // namespace Ulzo::Screenshots
