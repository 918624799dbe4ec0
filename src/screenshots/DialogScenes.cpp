/*
 * Takes pictures of the application's dialogs, one after another, for the screenshot camera.
 * TakeDialogs gets the window and message services from the container and passes the camera a
 * callable that opens each dialog, together with the picture's name. The helpers cover the message
 * dialogs, the menus of an editor and the default settings with more choices filled in. That last
 * one changes the workspace's default settings for its picture and then restores them, so it
 * leaves no trace for later scenes.
 */
#include "DialogScenes.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "app_viewmodels/IShowWindowService.h"
#include "app_viewmodels/MainViewModel.h"
#include "app_viewmodels/ServiceContainer.h"
#include "failure_reporting/IShowMessageDialogService.h"

namespace Ulzo::Screenshots {

namespace {

using Ulzo::FailureReporting::IShowMessageDialogService;

// What the application says when a workspace deep in the user's folders cannot
// be read: a long path and a sentence, as the failure reporter words it.
constexpr const char* LongPathError =
    "The following error occurred while opening the workspace:\r\n"
    "The file '/home/observer/Documents/Ephemerides/Long-Term Planetary Studies/"
    "OuterPlanetsRetrogradesAndStations_2024-2030/"
    "Geocentric Daily Positions.ulzo' could not be read: line 27, column 17: the file ends too early.";

// Shows one dialog for each kind of message: error, information, yes/no and yes/no/cancel, with
// errors in several lengths. The callables capture the service and the owner by reference, so they
// must run before this method returns. What the calls return is dropped, so no answer is acted on
// here.
void TakeMessageDialogs(ScreenshotCamera& camera, IShowMessageDialogService& dialogs, QWidget& owner) {
    camera.TakeModal([&] { dialogs.ShowErrorDialogAsync("Error", LongPathError, &owner); },
                     QStringLiteral("message-error-long-path"));
    camera.TakeModal(
        [&] {
            // Sample wording only: the counts and file names are fixed text, and no file is looked
            // for.
            dialogs.ShowErrorDialogAsync("Ephemeris Files Missing",
                                         "2 of the 18 ephemeris data files are missing: sepl_18.se1, semo_18.se1. "
                                         "Reinstalling the application restores them.",
                                         &owner);
        },
        QStringLiteral("message-error-missing-files"));
    camera.TakeModal([&] { dialogs.ShowInfoDialogAsync("Up to Date", "You are running the latest version.", &owner); },
                     QStringLiteral("message-information"));
    camera.TakeModal(
        [&] {
            dialogs.ShowYesNoDialogAsync("Confirmation Required",
                                         "Are you sure you want to delete the preset 'Inner planets, daily'?", &owner);
        },
        QStringLiteral("message-question-delete-preset"));
    camera.TakeModal(
        [&] {
            // The form with a third answer, where the question before it offers only yes and no.
            dialogs.ShowYesNoCancelDialogAsync("Unsaved Changes",
                                               "The workspace 'Outer planets 2024' has unsaved changes. "
                                               "Do you want to save them before closing?",
                                               &owner);
        },
        QStringLiteral("message-question-unsaved-changes"));
    camera.TakeModal(
        [&] {
            dialogs.ShowErrorDialogAsync(
                "Error", "The preset changes could not be saved: the file 'EphemerisPresets.json' is read-only.",
                &owner);
        },
        QStringLiteral("message-error-preset-save"));
}

// Each menu of the editor's own menu bar, open over the editor.
void TakeEditorMenus(ScreenshotCamera& camera, QWidget* editor, const QString& prefix) {
    auto* bar = editor->findChild<QMenuBar*>();
    // An editor without a menu bar simply adds no menu pictures.
    if (!bar) return;
    for (QAction* entry : bar->actions()) {
        QMenu* menu = entry->menu();
        // An entry that triggers an action directly has no menu to open.
        if (!menu) continue;
        // popup returns at once, unlike exec, so the picture can be taken while the menu is open.
        // The entry's rectangle is in the bar's coordinates and popup expects global ones, hence
        // the mapping; the menu hangs from the entry's lower left corner.
        menu->popup(bar->mapToGlobal(bar->actionGeometry(entry).bottomLeft()));
        QString name = entry->text();
        // Drops the mnemonic marks so they stay out of the picture's name: an entry "&File" under
        // the prefix "locations-editor" gives "locations-editor-menu-file".
        name.remove(QLatin1Char('&')).remove(QLatin1Char('_'));
        camera.TakeOver(editor, menu, prefix + QStringLiteral("-menu-") + name.toLower());
        // Closed before the next entry's menu opens, so two menus are not open together.
        menu->close();
    }
}

// The workspace's defaults with the later choices in sight: a sidereal zodiac
// with the user's own ayanamsa (its reference row open), terrestrial time,
// a sexagesimal format and two time columns. Put back after the shot.
void TakeDefaultSettingsWithLaterChoices(ScreenshotCamera& camera, Ulzo::AppViewModels::ServiceContainer& services,
                                         Ulzo::AppViewModels::IShowWindowService& windows) {
    using namespace Ulzo::EphemerisEngine;
    auto defaults =
        services.GetRequired<Ulzo::AppViewModels::MainViewModel>()->WorkspaceViewModel()->DefaultSettingsModel();
    if (!defaults) return;
    // A copy, not a second pointer: the assignments below write through `defaults` and must not
    // reach the values kept for restoring.
    const auto kept = *defaults;
    defaults->ZodiacSystem = ZodiacSystem::Sidereal;
    defaults->BeyondSchema2.TimeScale = TimeScale::Tt;
    defaults->BeyondSchema2.Ayanamsa = {Ayanamsa::UserDefinedMode, 2415020.5, 22.46};
    defaults->BeyondSchema2.CellFormat = {6, AngleForm::SignDegreesMinutesSeconds};
    defaults->BeyondSchema2.TimeColumns = {true, true, false};
    // The editor is opened without arguments, so the choices have to be in the workspace's
    // defaults before this call.
    camera.TakeModal([&] { windows.ShowDefaultSettingsEditor(); },
                     QStringLiteral("default-settings-editor-later-settings"));
    // Only what was changed is put back. BeyondSchema2 is restored whole, which covers its time
    // scale, ayanamsa, cell format and time columns; a further field changed above needs restoring
    // here too, unless it lies inside BeyondSchema2.
    defaults->ZodiacSystem = kept.ZodiacSystem;
    defaults->BeyondSchema2 = kept.BeyondSchema2;
}

}  // namespace

void TakeDialogs(ScreenshotCamera& camera, Ulzo::AppViewModels::ServiceContainer& services, QWidget& mainWindow) {
    auto windows = services.GetRequired<Ulzo::AppViewModels::IShowWindowService>();
    camera.TakeModal([&] { windows->ShowAboutDialog(); }, QStringLiteral("about-box"));
    TakeMessageDialogs(camera, *services.GetRequired<IShowMessageDialogService>(), mainWindow);
    camera.TakeModal([&] { windows->ShowNameEntryDialogAsync(); }, QStringLiteral("name-entry-empty"));
    camera.TakeModal([&] { windows->ShowNameEntryDialogAsync("Inner planets, daily"); },
                     QStringLiteral("name-entry-rename"));
    // Taken with the workspace's defaults as they stand, before the next call changes them for its
    // own picture.
    camera.TakeModal([&] { windows->ShowDefaultSettingsEditor(); }, QStringLiteral("default-settings-editor"));
    TakeDefaultSettingsWithLaterChoices(camera, services, *windows);
    // The extra callable receives the editor's widget, which TakeEditorMenus searches for the menu
    // bar. The prefix repeats the editor's own picture name, so the menu pictures are named after
    // it.
    camera.TakeModal([&] { windows->ShowLocationsEditor(); }, QStringLiteral("locations-editor"),
                     [&](QWidget* editor) { TakeEditorMenus(camera, editor, QStringLiteral("locations-editor")); });
}

}  // namespace Ulzo::Screenshots
