/*
 * Turns the menu table into menus and keyboard shortcuts. One routine fills both the menu bar
 * inside the window and the system one; the two differ by their lists of entries and by who
 * answers a gesture: the system bar's own actions, or window shortcuts where there is no such bar.
 * Actions are bound to commands through helper objects, and the recent files submenu is refilled
 * as a whole from the view model's list.
 */
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "app_viewmodels/MainViewModel.h"
#include "application_window/ExportOptionActions.h"
#include "application_window/GlyphIcon.h"
#include "application_window/MainMenuTable.h"
#include "application_window/MainWindow.h"
#include "application_window/StudyMenuActions.h"
#include "application_window/WindowCommandBindings.h"
#include "controls/WidgetMarkers.h"
#include "dialog_services/CommandBinding.h"

namespace Ulzo::ApplicationWindow {

namespace {

// Qt reads Ctrl as the Command key on the platforms whose system menu bar
// uses it.
QKeySequence NativeShortcut(const std::string& gesture) {
    QString text = QString::fromStdString(gesture);
    // "Cmd+N" becomes "Ctrl+N", which Qt shows and answers as Command-N on macOS.
    text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(text);
}

}  // namespace

QWidget* MainWindow::BuildMenuBar() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MainMenuBar"));
    // Qt would otherwise move a window's menu bar to the system bar on macOS, leaving none in the
    // window.
    menuBar_->setNativeMenuBar(false);
    menuBar_->setVisible(AppViewModels::MainViewModel::ShowWindowMenu);
    // AddMenuEntries uses it for both bars, so it has to exist before the first is filled.
    studyMenu_ = new StudyMenuActions(this);
    AddMenuEntries(menuBar_, InWindowMenuEntries(), true);
    return menuBar_;
}

void MainWindow::BuildNativeMenuBar() {
    if (!PlatformHasSystemMenuBar()) return;
    // Without a parent, the platform takes it as the application's system menu bar.
    nativeMenuBar_ = new QMenuBar(nullptr);
    nativeMenuBar_->setNativeMenuBar(true);
    AddMenuEntries(nativeMenuBar_, NativeMenuEntries(), false);
}

void MainWindow::AddMenuEntries(QMenuBar* bar, const std::vector<MenuEntry>& entries, bool inWindow) {
    // The menu that rows are added to, replaced at each Menu row. It is null until then, so a list
    // of entries has to begin with a Menu row.
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : entries) {
        const QString header = QString::fromStdString(entry.Header);
        const QString name = QString::fromStdString(entry.Name);
        switch (entry.Kind) {
            case MenuEntryKind::Menu:
                menu = bar->addMenu(header);
                menu->setObjectName(name);
                // The menu and the action that stands for it in the bar are separate objects, so
                // both get the name.
                menu->menuAction()->setObjectName(name);
                menu->menuAction()->setProperty("class", QStringLiteral("mainMenuItem"));
                if (entry.Padding)
                    Ulzo::Controls::SetItemPadding(menu->menuAction(),
                                                   QMargins(entry.Padding->Before, 0, entry.Padding->After, 0));
                break;
            case MenuEntryKind::Separator:
                menu->addSeparator();
                break;
            case MenuEntryKind::RecentFiles:
                recentFilesMenu_ = menu->addMenu(header);
                recentFilesMenu_->setObjectName(name);
                recentFilesMenu_->menuAction()->setObjectName(name);
                recentFilesMenu_->menuAction()->setProperty("class", QStringLiteral("parentMenuItem"));
                // Its entries wear no class of their own: they take the context
                // entries' padding (15 before the path, 5 above and below) from the menu.
                Ulzo::Controls::SetStyleClasses(recentFilesMenu_, QStringLiteral("contextMenuItem"));
                break;
            case MenuEntryKind::Option: {
                QAction* action = menu->addAction(header);
                action->setObjectName(name);
                action->setProperty("class", QStringLiteral("subMenuItem"));
                exportOptions_->Bind(action, entry.Option);
                break;
            }
            case MenuEntryKind::Command: {
                QAction* action = menu->addAction(header);
                action->setObjectName(name);
                action->setProperty("class", QStringLiteral("subMenuItem"));
                if (inWindow) {
                    action->setIcon(GlyphIcon::Create(QString::fromStdString(entry.IconKey),
                                                      QString::fromStdString(entry.GlyphColorKey)));
                    // Shown only: the window's own key bindings answer the
                    // gesture, and a second binding would make it ambiguous.
                    if (!entry.NativeGesture.empty())
                        action->setText(header + u'\t' +
                                        NativeShortcut(entry.NativeGesture).toString(QKeySequence::NativeText));
                } else if (!entry.NativeGesture.empty()) {
                    action->setShortcut(NativeShortcut(entry.NativeGesture));
                }
                // Study view commands go to the helper that presses them on the shown view. The
                // others are bound to a view model's command and pass their study kind, which is
                // null except for new-study entries.
                if (IsStudyViewCommand(entry.Command)) {
                    studyMenu_->Bind(action, entry.Command, inWindow);
                    studyMenu_->Follow(menu);
                } else
                    commands_->Bind(action, entry.Command, entry.StudyType);
                break;
            }
        }
    }
}

void MainWindow::BuildKeyBindings() {
    // The gestures are the menu table's, which the in-window menus show.
    // Where the system menu bar answers them, a second binding would make
    // them ambiguous.
    if (nativeMenuBar_) return;
    // The whole table is read, not just the in-window entries, so a gesture on a row of either
    // placement works.
    for (const MenuEntry& entry : MainMenuTable()) {
        if (entry.NativeGesture.empty()) continue;
        auto* shortcut = new QShortcut(NativeShortcut(entry.NativeGesture), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, command = entry.Command] {
            // Looked up at each press, so a workspace command reaches the workspace current at
            // that moment. A shortcut has no action whose disabled state would stop it, hence the
            // CanExecute test.
            auto& bound = WindowCommandBindings::Resolve(*mainViewModel_, command);
            if (bound.CanExecute()) bound.Execute();
        });
    }
}

void MainWindow::RebuildRecentFiles() {
    // clear() also deletes the old actions, which the menu owns, so the menu is built anew rather
    // than patched.
    recentFilesMenu_->clear();
    for (const auto& item : mainViewModel_->RecentFilesManager().RecentFilePaths()) {
        const std::string path = item.FilePath();
        QAction* action = recentFilesMenu_->addAction(QString::fromStdString(EscapeMenuText(path)));
        // The command gets the plain path, captured by value because it is needed after the loop's
        // item is gone. The label alone has its "&" doubled: "R&D" is written "R&&D" and reads
        // "R&D".
        Ulzo::DialogServices::CommandBinding::Bind(action, mainViewModel_->OpenRecentFileCmd(), mainViewModel_,
                                                   [path] { return path; });
    }
}

}  // namespace Ulzo::ApplicationWindow
