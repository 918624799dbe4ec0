/*
 * Fills the workspace with studies, runs them and photographs the main window with its menus,
 * pop-ups and lists. Each scene brings the window into a state through view models, clicks,
 * signals or key events, hands it to the camera, then closes what it opened. Widgets are looked up
 * by type and visibility, because each study keeps its own view; a study must therefore be
 * selected before its pop-ups are taken. CreateStudies comes first, the settings scenes need an
 * unlocked study, and the records scene needs a generated one.
 */
#include "StudyScenes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

#include "app_viewmodels/MainViewModel.h"
#include "application_window/MainWindow.h"
#include "controls/Dropdown.h"
#include "controls/MaskedPickerBase.h"
#include "controls/Popup.h"
#include "controls/PositiveIntegerTextBox.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/ProgressIndicator.h"
#include "controls/StatusIndicator.h"
#include "ephemeris/LocalDateTime.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_views/RecordsDataGrid.h"
#include "workspace_models/StudyTypeCatalog.h"

namespace Ulzo::Screenshots {

namespace {

using Ulzo::EphemerisEngine::MakeLocalDateTime;
using Ulzo::StudyViewModels::EphemeridesStudyViewModel;

// Applies to each study separately, as GenerateStudies waits for them one after another.
constexpr int GenerationWaitMilliseconds = 60000;

// Selects the first `bodies` entries in list order: with 6, the entries counted 0 to 5. It only
// adds to the selection, so a body selected beforehand stays selected, and a shorter list is
// simply selected whole.
void Choose(EphemeridesStudyViewModel& study, int bodies) {
    int chosen = 0;
    for (const auto& body : study.Bodies().Items())
        if (chosen++ < bodies) body->SetIsSelected(true);
}

// Turns a menu title into part of a file name by dropping the mnemonic mark: "&Save As" becomes
// "save-as".
QString MenuName(const QString& text) {
    QString name = text;
    name.remove(QLatin1Char('&'));
    return name.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

// The pop-up that a command opened, once it shows.
QWidget* OpenedPopup() {
    // Stays null when nothing opens within two seconds; TakeOver then counts the failure, so
    // callers pass the result on unchecked.
    QWidget* popup = nullptr;
    WaitUntil([&] { return (popup = QApplication::activePopupWidget()) != nullptr; }, 2000);
    return popup;
}

// Loops because closing one pop-up can leave another active beneath it.
void ClosePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// The one that shows: every study keeps its own view, hidden while another is shown.
template <class T>
T* Shown(QWidget& root, const char* name = nullptr) {
    // Without a name, any visible widget of the type will do.
    const QString objectName = name ? QString::fromLatin1(name) : QString();
    for (T* widget : root.findChildren<T*>(objectName))
        if (widget->isVisible()) return widget;
    return nullptr;
}

// Key presses as the keyboard sends them, one per character.
void Type(QWidget& target, const QString& text) {
    for (const QChar c : text) {
        // Qt's codes of the printable ASCII keys are the characters' own.
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        // Sent straight to the target and handled before the call returns, so the event can live
        // on the stack and the text arrives in order.
        QApplication::sendEvent(&target, &press);
    }
}

void PressKey(QWidget& target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

}  // namespace

namespace {

// The ayanamsa and format choices in sight: a library mode with signs, or the
// user's own ayanamsa (its reference rows open) on the equatorial plane with
// right ascension in hours.
void ChooseSiderealAndSexagesimal(EphemeridesStudyViewModel& study, bool ownAyanamsa) {
    using namespace Ulzo::EphemerisEngine;
    study.ZodiacSystemChoice().SetValue(ZodiacSystem::Sidereal);
    auto& settings = study.AyanamsaAndFormat();
    // The own-ayanamsa branch also changes the plane, which brings the right ascension choice into
    // sight for TakeSiderealLists; the other branch leaves the plane as the study was created
    // with.
    if (ownAyanamsa) {
        study.ReferencePlaneChoice().SetValue(ReferencePlane::Equatorial);
        settings.SetAyanamsa({Ayanamsa::UserDefinedMode, 2415020.5, 22.46});
        settings.SetCellFormat(
            {6, AngleForm::DegreesMinutesSeconds, RightAscensionForm::HoursMinutesSeconds, DistanceUnit::Kilometres});
    } else {
        settings.SetAyanamsa({1});
        settings.SetCellFormat({6, AngleForm::SignDegreesMinutesSeconds});
    }
}

}  // namespace

std::vector<StudyShot> CreateStudies(Ulzo::AppViewModels::MainViewModel& main) {
    using Ulzo::WorkspaceModels::StudyTypeCatalog;
    auto& workspace = *main.WorkspaceViewModel();
    // The order matters to the caller: it takes the front of the list as the topocentric study and
    // the back as the geocentric one, and the last study created is also the one left selected.
    const std::pair<const char*, const Ulzo::WorkspaceModels::StudyTypeDescriptor*> kinds[] = {
        {"topocentric", &StudyTypeCatalog::TopocentricEphemerides()},
        {"heliocentric", &StudyTypeCatalog::HeliocentricEphemerides()},
        {"geocentric", &StudyTypeCatalog::GeocentricEphemerides()}};
    std::vector<StudyShot> studies;
    for (const auto& [kind, type] : kinds) {
        workspace.NewStudyCmd().Execute(type);
        // The command hands nothing back, so the new study is read from the selection, which the
        // command is relied on to move to it. A selection of another type is skipped and leaves
        // the list shorter.
        auto study = std::dynamic_pointer_cast<EphemeridesStudyViewModel>(workspace.SelectedStudyViewModel());
        if (!study) continue;
        study->SetStartDateTime(MakeLocalDateTime(2024, 1, 1));
        // About 200 daily records for the geocentric study; shorter runs for the others.
        const bool geocentric = QString::fromLatin1(kind) == QLatin1String("geocentric");
        // 1 January to 18 July 2024 is 199 days, so daily steps with both ends give 200 records;
        // 15 February gives 46.
        study->SetEndDateTime(geocentric ? MakeLocalDateTime(2024, 7, 18) : MakeLocalDateTime(2024, 2, 15));
        Choose(*study, geocentric ? 10 : 6);
        if (geocentric)
            for (const auto& metric : study->Metrics().Items()) metric->SetIsSelected(true);
        else
            ChooseSiderealAndSexagesimal(*study, QString::fromLatin1(kind) == QLatin1String("topocentric"));
        // The heliocentric study shows every column of the instant beside Date Time.
        if (QString::fromLatin1(kind) == QLatin1String("heliocentric")) study->SetTimeColumns({true, true, true});
        studies.push_back({QString::fromLatin1(kind), study});
    }
    return studies;
}

bool GenerateStudies(const std::vector<StudyShot>& studies) {
    bool all = true;
    for (const auto& shot : studies) {
        // A command that cannot run is not an error here: the wait below decides, and a study
        // whose run is already complete passes at once.
        if (shot.Study->GenerateCmd().CanExecute()) shot.Study->GenerateCmd().Execute();
        // `&=` still evaluates the wait after an earlier failure, so one study that times out does
        // not keep the others from running.
        all &= WaitUntil([&] { return shot.Study->IsRunComplete(); }, GenerationWaitMilliseconds);
    }
    return all;
}

void TakeStudies(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window,
                 Ulzo::AppViewModels::MainViewModel& main, const std::vector<StudyShot>& studies,
                 const QString& stage) {
    // Leaves the last study of the list selected, which the pop-up scenes called afterwards build
    // on. A shot's full file name comes out like "main-geocentric-before-run-dark.png".
    for (const auto& shot : studies) {
        main.WorkspaceViewModel()->SetSelectedStudyViewModel(shot.Study);
        camera.Take(&window, QStringLiteral("main-") + shot.Kind + QLatin1Char('-') + stage);
    }
}

void TakeRunningStudy(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window,
                      Ulzo::AppViewModels::MainViewModel& main, const StudyShot& study) {
    // A real run of a few hundred records ends long before a shot can catch
    // it half-way, so the study is put into the state a run holds it in.
    constexpr int ShownPercent = 42;
    auto& shown = *study.Study;
    main.WorkspaceViewModel()->SetSelectedStudyViewModel(study.Study);
    // Only the lock is remembered. The running flag and the percentage go back to fixed values at
    // the end, so the study must not be in a real run when this is called.
    const bool wasLocked = shown.IsLocked();
    shown.SetIsLocked(true);
    shown.SetPercentComplete(ShownPercent);
    shown.SetIsRunning(true);
    // Looks the indicator up on every turn, since it may not be visible yet when the wait begins.
    // A timeout is counted as a failure, but the shot is still taken.
    const auto faded = [&] {
        const auto* indicator = Shown<Ulzo::Controls::ProgressIndicator>(window);
        return indicator && indicator->ContentOpacity() >= 1.0;
    };
    if (!WaitUntil(faded, 2000)) camera.Fail(QStringLiteral("The progress indicator did not show"));
    // The workspace counts runs from the generator's own start and stop, which
    // a staged run never raises, so the lamp is lit for the shot by hand.
    auto* lamp = window.findChild<Ulzo::Controls::StatusIndicator*>(QStringLiteral("GeneratorIsRunningIndicator"));
    if (lamp) lamp->SetStatus(true);
    camera.Take(&window, QStringLiteral("main-running"));
    // Gives the lamp back the workspace's own answer instead of assuming that nothing runs.
    if (lamp) lamp->SetStatus(main.WorkspaceViewModel()->IsAnyStudyRunning());
    shown.SetIsRunning(false);
    shown.SetPercentComplete(0);
    shown.SetIsLocked(wasLocked);
}

void TakeMainWindowMenus(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window) {
    QMenuBar* bar = window.MenuBar();
    for (QAction* entry : bar->actions()) {
        QMenu* menu = entry->menu();
        if (!menu) continue;
        const QRect place = bar->actionGeometry(entry);
        // popup() returns at once, where exec() would block until the menu closed and leave no
        // chance to take it. It wants global coordinates, hence the mapping from the menu bar.
        menu->popup(bar->mapToGlobal(place.bottomLeft()));
        // With the pointer on the first entry, as a user reaching for it sees it.
        if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().first());
        camera.TakeOver(&window, menu, QStringLiteral("menu-") + MenuName(entry->text()));
        ClosePopups();
    }
    QAbstractItemView* studies = window.StudiesListBox();
    if (studies->model() && studies->model()->rowCount() > 0) {
        const QRect row = studies->visualRect(studies->model()->index(0, 0));
        // Emitting the signal stands in for a right-click; the row's centre is in viewport
        // coordinates, as item views send it. The connected handler runs within the emit, so it
        // has to return with its menu still open for the next line to find it.
        emit studies->customContextMenuRequested(row.center());
        camera.TakeOver(&window, OpenedPopup(), QStringLiteral("context-menu-study"));
        ClosePopups();
    }
}

void TakeRecordsPopups(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window, const QString& kind) {
    const QString prefix = kind + QLatin1Char('-');
    if (auto* grid = Shown<Ulzo::StudyViews::RecordsDataGrid>(window)) {
        // Row index 2 is the third row, so at least three are needed. With fewer, the row shots
        // are left out without a failure and the column menu is still taken.
        if (grid->model() && grid->model()->rowCount() > 2) {
            grid->selectRow(2);
            camera.Take(&window, prefix + QStringLiteral("row-selected"));
            const QRect row = grid->visualRect(grid->model()->index(2, 1));
            emit grid->customContextMenuRequested(row.center());
            camera.TakeOver(&window, OpenedPopup(), prefix + QStringLiteral("records-context-menu"));
            ClosePopups();
        }
        QHeaderView* header = grid->horizontalHeader();
        // Aims 20 pixels into column 1 at half the header's height: with the section starting at
        // 150 and a header 30 high, the point is (170, 15).
        emit header->customContextMenuRequested(QPoint(header->sectionViewportPosition(1) + 20, header->height() / 2));
        camera.TakeOver(&window, OpenedPopup(), prefix + QStringLiteral("column-menu"));
        ClosePopups();
    } else {
        camera.Fail(QStringLiteral("No records grid in the ") + kind + QStringLiteral(" study view"));
    }
}

void TakeDropdownLists(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window, const QString& prefix,
                       std::initializer_list<std::pair<const char*, const char*>> dropdowns) {
    for (const auto& [dropdownName, shotName] : dropdowns) {
        auto* dropdown = Shown<Ulzo::Controls::Dropdown>(window, dropdownName);
        // The combo box is searched for inside the named control. A name that matches nothing
        // visible counts no failure, so a renamed dropdown just loses its picture.
        auto* combo = dropdown ? dropdown->findChild<QComboBox*>() : nullptr;
        if (!combo) continue;  // not every study kind has every dropdown
        combo->showPopup();
        // The list's view sits inside a top-level container of its own; window() gives that
        // container, so the frame is in the picture too.
        camera.TakeOver(&window, combo->view()->window(), prefix + QString::fromLatin1(shotName));
        combo->hidePopup();
    }
}

void TakeSiderealLists(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window,
                       Ulzo::AppViewModels::MainViewModel& main, const StudyShot& study) {
    // Must come first: the dropdowns are found by visibility, so without it another study's view
    // would be searched.
    main.WorkspaceViewModel()->SetSelectedStudyViewModel(study.Study);
    TakeDropdownLists(camera, window, study.Kind + QLatin1Char('-'),
                      {{"AyanamsaDropdown", "ayanamsa-list"}, {"RightAscensionFormDropdown", "right-ascension-list"}});
}

void TakeSettingsPopups(ScreenshotCamera& camera, Ulzo::ApplicationWindow::MainWindow& window, const QString& kind) {
    const QString prefix = kind + QLatin1Char('-');

    if (auto* presets = Shown<Ulzo::Controls::PresetsFlyoutMenu>(window)) {
        presets->Button().click();
        camera.TakeOver(&window, OpenedPopup(), prefix + QStringLiteral("presets-flyout"));
        ClosePopups();
    }

    const std::pair<const char*, const char*> pickers[] = {{"StartDatePicker", "date-picker-popup"},
                                                           {"StartTimePicker", "time-picker-popup"}};
    for (const auto& [pickerName, shotName] : pickers) {
        auto* picker = Shown<Ulzo::Controls::MaskedPickerBase>(window, pickerName);
        auto* button = picker ? picker->findChild<QAbstractButton*>(QStringLiteral("PART_DropDownButton")) : nullptr;
        // Unlike the dropdowns, a picker or button that is not found is a failure, as both pickers
        // are expected in whichever study is shown.
        if (!button) {
            camera.Fail(QStringLiteral("No drop-down button on ") + QString::fromLatin1(pickerName));
            continue;
        }
        button->click();
        // The picker is asked for its own pop-up, so this does not depend on Qt reporting it as
        // the active one.
        camera.TakeOver(&window, picker->DropDownPopup(), prefix + QString::fromLatin1(shotName));
        ClosePopups();
        // ClosePopups reaches only what Qt counts as an active pop-up; hiding the picker's own
        // covers the case where it is not, which would leave it over the next shot.
        if (picker->DropDownPopup()) picker->DropDownPopup()->hide();
    }

    TakeDropdownLists(camera, window, prefix,
                      {{"LocationDropdown", "location-list"},
                       {"ZodiacDropdown", "zodiac-list"},
                       {"AngleFormDropdown", "angle-form-list"},
                       {"DecimalsDropdown", "decimals-list"},
                       {"DistanceUnitDropdown", "distance-unit-list"},
                       {"TimeUnitDropdown", "time-unit-list"},
                       {"TimeScaleDropdown", "time-scale-list"}});

    // The interval box turning "1.5" down, with the keyboard still in it.
    if (auto* interval = Shown<Ulzo::Controls::PositiveIntegerTextBox>(window, "IntervalTextBox")) {
        // Kept so the study's interval can be typed back after the shot.
        const QString kept = interval->text();
        interval->setFocus(Qt::TabFocusReason);
        // With the text selected, the first key typed replaces it instead of adding to it.
        interval->selectAll();
        Type(*interval, QStringLiteral("1.5"));
        QApplication::processEvents();
        camera.Take(&window, prefix + QStringLiteral("interval-refused"));
        interval->selectAll();
        // The old value goes in by the same key path, and Return ends the edit. Moving the focus
        // to the window then keeps the box from showing it in later shots.
        Type(*interval, kept);
        PressKey(*interval, Qt::Key_Return);
        window.setFocus();
    }
}

}  // namespace Ulzo::Screenshots
