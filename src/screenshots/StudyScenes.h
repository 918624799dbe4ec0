#pragma once

#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "SceneSubjects.h"

namespace Ulzo::Screenshots {

struct StudyShot {
    QString Kind;  // "geocentric", "heliocentric", "topocentric"
    std::shared_ptr<Ulzo::StudyViewModels::EphemeridesStudyViewModel> Study;
};

// One study of each kind in the main window's workspace, filled as a user
// would fill it: the geocentric one with ten bodies over about 200 days.
std::vector<StudyShot> CreateStudies(Ulzo::AppViewModels::MainViewModel& main);
// Runs every study and waits for each to finish; false when one did not.
bool GenerateStudies(const std::vector<StudyShot>& studies);

// The main window showing each study in turn, named "main-<kind>-<stage>".
void TakeStudies(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window,
                 Ulzo::AppViewModels::MainViewModel& main, const std::vector<StudyShot>& studies, const QString& stage);
// The main window while the shown study's run stands at 42 %, named
// "main-running": the execution bar's progress indicator and the lamp on.
// The run is staged on the study's own state, then undone.
void TakeRunningStudy(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window,
                      Ulzo::AppViewModels::MainViewModel& main, const StudyShot& study);
// Every menu of the menu bar and the studies list's context menu, open.
void TakeMainWindowMenus(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window);
// The pop-ups of the shown study's settings, open (so while it is unlocked):
// the presets flyout, the pickers' pop-ups and the dropdowns' lists.
void TakeSettingsPopups(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window, const QString& kind);
// The lists of `study`'s ayanamsa and right ascension form, open, with the
// study shown (a sidereal equatorial one shows both).
void TakeSiderealLists(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window,
                       Ulzo::AppViewModels::MainViewModel& main, const StudyShot& study);
// Opens each named dropdown's list in turn, named "<prefix><shot>"; a
// dropdown the shown study lacks is passed over.
void TakeDropdownLists(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window, const QString& prefix,
                       std::initializer_list<std::pair<const char*, const char*>> dropdowns);
// The shown study's generated records with a row selected, and the records
// grid's row and header menus open.
void TakeRecordsPopups(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window, const QString& kind);

}  // namespace Ulzo::Screenshots
