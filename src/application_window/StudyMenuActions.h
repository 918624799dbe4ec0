#pragma once

#include <QObject>
#include <vector>

#include "application_window/MainMenuTable.h"

class QAction;
class QKeySequence;
class QMenu;
class QPushButton;

namespace Ulzo::StudyKindViews {
class StudyViewHost;
}  // namespace Ulzo::StudyKindViews

namespace Ulzo::ApplicationWindow {

// The Study menu's Run, Export and Unlock press the matching button of the
// study view on screen, so the menu does exactly what the button and its key
// do, Export's file picker included. The keys stay the buttons' own: the menu
// names them but binds none, since two bindings of one key would be ambiguous.
// Whether an item can be chosen is read from its button when the menu opens.
class StudyMenuActions final : public QObject {
    Q_OBJECT

public:
    explicit StudyMenuActions(QObject* parent = nullptr);

    // The host of the study views, built after the menus.
    void SetHost(StudyKindViews::StudyViewHost* host) { host_ = host; }

    // Ties the item to its button and, in the window's own menus, shows the key.
    void Bind(QAction* action, MenuCommand command, bool showKey);
    // Follows the opening of a menu that holds such items, when they are
    // brought up to date; a menu followed already is not followed twice.
    void Follow(QMenu* menu);
    void Refresh();

    static QKeySequence KeyOf(MenuCommand command);

private:
    QPushButton* ButtonFor(MenuCommand command) const;
    void Press(MenuCommand command) const;

    struct Entry {
        QAction* Action = nullptr;
        MenuCommand Command = MenuCommand::None;
    };

    StudyKindViews::StudyViewHost* host_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<const QMenu*> followed_;
};

}  // namespace Ulzo::ApplicationWindow
