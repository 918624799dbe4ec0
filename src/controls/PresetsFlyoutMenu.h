#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "presets/IPreset.h"
#include "presets/IPresetCommands.h"

class QAction;
class QMenu;
class QPushButton;

namespace Ulzo::Controls {

// The small button through which the user works with a list of presets: a
// flyout with a "Presets" submenu listing every preset (the default marked by
// a chevron), "New Preset" and "Clear Default"; each preset's context menu
// offers Set Default, Rename, Replace and Delete. Every entry runs a command
// of the command set it is given, with the preset as the parameter where one
// is needed; the menu adds no rule of its own beyond disabling the whole
// button while the owner is locked. It follows the presets' list model live.
class PresetsFlyoutMenu : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double Height READ Height WRITE SetHeight NOTIFY HeightChanged)
    Q_PROPERTY(bool IsLocked READ IsLocked WRITE SetIsLocked NOTIFY IsLockedChanged)

public:
    using PresetPtr = std::shared_ptr<Ulzo::Presets::IPreset>;
    using Commands = Ulzo::Presets::IPresetCommands;

    explicit PresetsFlyoutMenu(QWidget* parent = nullptr);
    ~PresetsFlyoutMenu() override;

    // Lists the rows of a preset list model (AppServices::Core::PresetListModel),
    // rebuilt on each of its changes; none lists nothing.
    QAbstractItemModel* Model() const { return model_; }
    void SetModel(QAbstractItemModel* presets);

    double Height() const { return height_; }
    void SetHeight(double height);
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool isLocked);
    // Not owned; the commands must outlive the menu or be replaced before they go.
    Commands* PresetCommands() const { return commands_; }
    void SetPresetCommands(Commands* commands);

    QPushButton& Button() const { return *button_; }
    QMenu& Flyout() const { return *flyout_; }
    QMenu& PresetsSubmenu() const { return *presetsMenu_; }
    // The context menu of one preset, parented to parent.
    QMenu* CreatePresetContextMenu(const PresetPtr& preset, QWidget* parent);
    // Opens the flyout to the right of the button, aligned with its top.
    void ShowFlyout();

signals:
    void HeightChanged(double height);
    void IsLockedChanged(bool isLocked);

private:
    using PlainCommandOf = ObjectModel::Command& (Commands::*)();
    using PresetCommandOf = Commands::PresetCommand& (Commands::*)();
    // What an entry runs, so its enabled state can follow the command of
    // whatever command set the menu has.
    struct Entry {
        QPointer<QAction> Action;
        std::function<bool(Commands&)> CanExecute;
        std::function<void(Commands&)> Execute;
        PresetPtr Preset;
    };
    void RebuildPresetEntries();
    void RefreshEnabledStates();
    QAction* AddCommandEntry(QMenu* menu, const QString& text, const QString& automationId, const QString& styleClass,
                             PlainCommandOf command);
    QAction* AddCommandEntry(QMenu* menu, const QString& text, const QString& automationId, const QString& styleClass,
                             PresetCommandOf command, const PresetPtr& preset);
    QAction* AddEntry(QMenu* menu, const QString& text, const QString& automationId, const QString& styleClass,
                      Entry entry);
    void OnPresetContextMenuRequested(const QPoint& position);

    QPointer<QAbstractItemModel> model_;
    double height_ = 24;
    bool isLocked_ = false;
    Commands* commands_ = nullptr;
    QPushButton* button_;
    QMenu* flyout_;
    QMenu* presetsMenu_;
    QAction* newAction_;
    QAction* clearDefaultAction_;
    std::vector<Entry> entries_;
    // A preset's change comes in the middle of a change of its manager (a
    // rename is followed by a re-sort): one rebuild follows, once it is over.
    bool rebuildQueued_ = false;
};

}  // namespace Ulzo::Controls
