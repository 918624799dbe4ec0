#pragma once

#include <memory>

#include "SceneSubjects.h"

namespace Ulzo::Screenshots {

// A geocentric study of ten bodies, daily over the century 1950-2050, run
// to its end; null when it did not finish.
std::shared_ptr<Ulzo::StudyViewModels::EphemeridesStudyViewModel> CreateCenturyStudy(
    Ulzo::AppViewModels::MainViewModel& main);

// The study's Chart tab at the moduli 360° and 45°, with a reference line
// and the crosshair, named "main-chart-360" and "main-chart-45".
void TakeChart(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window,
               Ulzo::AppViewModels::MainViewModel& main,
               const std::shared_ptr<Ulzo::StudyViewModels::EphemeridesStudyViewModel>& study);

}  // namespace Ulzo::Screenshots
