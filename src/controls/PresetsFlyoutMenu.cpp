/*
 * Builds a flyout of menu actions over a preset list model and a set of commands. Each action is
 * recorded in entries_ with functions that take the command set as an argument, so the same action
 * keeps working when the set is replaced. Model changes rebuild the submenu's actions, while
 * command changes only refresh the enabled states. Actions are owned by Qt and can go at other
 * times than their entries, so entries_ watches them through QPointer and drops dead ones before
 * using them.
 */
#include "controls/PresetsFlyoutMenu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "controls/ChevronGlyph.h"
#include "controls/ThemeResources.h"
#include "controls/WidgetMarkers.h"
#include "presets/PresetListModel.h"

namespace Ulzo::Controls {

namespace {

// Menus read "&" as the mark of an access key; a preset's name is plain text.
QString MenuText(const std::string& name) {
    // "R&D" becomes "R&&D", which the menu shows as "R&D".
    return QString::fromStdString(name).replace(QStringLiteral("&"), QStringLiteral("&&"));
}

void MarkAction(QAction* action, const QString& automationId, const QString& styleClass) {
    action->setObjectName(automationId);
    action->setProperty("class", styleClass);
}

// SetPresetCommands uses this one list both to connect and to disconnect, so a command left out
// would not refresh the enabled states. The common base lets plain and preset commands share a
// loop.
std::array<ObjectModel::CommandBase*, 7> EveryCommandOf(PresetsFlyoutMenu::Commands& commands) {
    return {&commands.NewCmd(),    &commands.ClearDefaultCmd(), &commands.ApplyCmd(), &commands.SetDefaultCmd(),
            &commands.RenameCmd(), &commands.ReplaceCmd(),      &commands.DeleteCmd()};
}

}  // namespace

// presetsMenu_ takes flyout_ as its parent, so flyout_ must stay declared before it in the class.
PresetsFlyoutMenu::PresetsFlyoutMenu(QWidget* parent)
    : QWidget(parent), button_(new QPushButton(this)), flyout_(new QMenu(this)), presetsMenu_(new QMenu(flyout_)) {
    setObjectName(QStringLiteral("PresetsFlyoutMenuControl"));
    SetStyleClasses(button_, QStringLiteral("presetButton"));
    SetAutomationId(button_, QStringLiteral("PresetsFlyoutButton"));
    button_->setIcon(ChevronGlyph::RightButtonIcon());
    button_->setIconSize(QSize(static_cast<int>(ChevronGlyph::Width), static_cast<int>(ChevronGlyph::Height)));
    button_->setFixedHeight(static_cast<int>(height_));
    connect(button_, &QPushButton::clicked, this, &PresetsFlyoutMenu::ShowFlyout);
    // The chevron icons are made when they are set, so a theme change needs new ones on the button
    // and on the default preset's entry.
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, [this] {
        button_->setIcon(ChevronGlyph::RightButtonIcon());
        RebuildPresetEntries();
    });

    presetsMenu_->setTitle(QStringLiteral("Presets"));
    presetsMenu_->setObjectName(QStringLiteral("PresetsMenuItem"));
    MarkAction(presetsMenu_->menuAction(), QStringLiteral("PresetsMenuItem"), QStringLiteral("parentMenuItem"));
    // This policy makes the menu emit customContextMenuRequested on a right click.
    presetsMenu_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(presetsMenu_, &QMenu::customContextMenuRequested, this, &PresetsFlyoutMenu::OnPresetContextMenuRequested);
    flyout_->addMenu(presetsMenu_);

    newAction_ = AddCommandEntry(flyout_, QStringLiteral("New Preset"), QStringLiteral("NewPresetMenuItem"),
                                 QStringLiteral("subMenuItem"), &Commands::NewCmd);
    clearDefaultAction_ =
        AddCommandEntry(flyout_, QStringLiteral("Clear Default"), QStringLiteral("ClearDefaultMenuItem"),
                        QStringLiteral("subMenuItem"), &Commands::ClearDefaultCmd);
    // The states are asked for again at each opening, so a command that changed without a signal
    // is still shown correctly.
    connect(flyout_, &QMenu::aboutToShow, this, &PresetsFlyoutMenu::RefreshEnabledStates);
}

PresetsFlyoutMenu::~PresetsFlyoutMenu() = default;

void PresetsFlyoutMenu::SetModel(QAbstractItemModel* presets) {
    if (presets == model_) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = presets;
    if (model_) {
        const auto rebuild = [this] { RebuildPresetEntries(); };
        connect(model_, &QAbstractItemModel::modelReset, this, rebuild);
        connect(model_, &QAbstractItemModel::layoutChanged, this, rebuild);
        connect(model_, &QAbstractItemModel::rowsInserted, this, rebuild);
        connect(model_, &QAbstractItemModel::rowsRemoved, this, rebuild);
        connect(model_, &QAbstractItemModel::rowsMoved, this, rebuild);
        connect(model_, &QAbstractItemModel::dataChanged, this, [this] {
            // std::exchange sets the flag and returns its old value: of three dataChanged signals
            // in a row, the first queues a rebuild and the other two return here.
            if (std::exchange(rebuildQueued_, true)) return;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before the rebuild, so a change raised during it can queue another.
                    rebuildQueued_ = false;
                    RebuildPresetEntries();
                },
                Qt::QueuedConnection);
        });
        // QPointers to the model are already null when destroyed is emitted, so this rebuild only
        // empties the submenu.
        connect(model_, &QObject::destroyed, this, [this] { RebuildPresetEntries(); });
    }
    RebuildPresetEntries();
}

void PresetsFlyoutMenu::SetHeight(double height) {
    if (height == height_) return;
    height_ = height;
    // The button gets whole pixels while height_ keeps the fraction: 24.7 is stored and announced,
    // and the button is 24 high.
    button_->setFixedHeight(static_cast<int>(height));
    emit HeightChanged(height);
}

void PresetsFlyoutMenu::SetIsLocked(bool isLocked) {
    if (isLocked == isLocked_) return;
    isLocked_ = isLocked;
    button_->setEnabled(!isLocked);
    if (isLocked) flyout_->close();
    emit IsLockedChanged(isLocked);
}

void PresetsFlyoutMenu::SetPresetCommands(Commands* commands) {
    if (commands == commands_) return;
    // The old set is still called here to reach its commands, so it must be alive when it is
    // replaced.
    if (commands_)
        for (ObjectModel::CommandBase* command : EveryCommandOf(*commands_))
            disconnect(command, nullptr, this, nullptr);
    commands_ = commands;
    if (commands_) {
        for (ObjectModel::CommandBase* command : EveryCommandOf(*commands_))
            connect(command, &ObjectModel::CommandBase::canExecuteChanged, this,
                    &PresetsFlyoutMenu::RefreshEnabledStates);
    }
    RefreshEnabledStates();
}

QAction* PresetsFlyoutMenu::AddCommandEntry(QMenu* menu, const QString& text, const QString& automationId,
                                            const QString& styleClass, PlainCommandOf command) {
    // The command is kept as a pointer to a member function and looked up at each call, so it is
    // taken from whichever set is passed in.
    return AddEntry(menu, text, automationId, styleClass,
                    {nullptr, [command](Commands& commands) { return (commands.*command)().CanExecute(); },
                     [command](Commands& commands) { (commands.*command)().Execute(); }, nullptr});
}

QAction* PresetsFlyoutMenu::AddCommandEntry(QMenu* menu, const QString& text, const QString& automationId,
                                            const QString& styleClass, PresetCommandOf command,
                                            const PresetPtr& preset) {
    // The preset is captured as a shared pointer, so it stays alive while the entry or its
    // action's connection does, even after the model has dropped it.
    return AddEntry(
        menu, text, automationId, styleClass,
        {nullptr, [command, preset](Commands& commands) { return (commands.*command)().CanExecute(preset); },
         [command, preset](Commands& commands) { (commands.*command)().Execute(preset); }, preset});
}

QAction* PresetsFlyoutMenu::AddEntry(QMenu* menu, const QString& text, const QString& automationId,
                                     const QString& styleClass, Entry entry) {
    QAction* action = menu->addAction(text);
    MarkAction(action, automationId, styleClass);
    // The connection holds its own copy of Execute, because the entry itself is moved into a
    // vector whose elements shift as others are added and erased.
    connect(action, &QAction::triggered, this, [this, execute = entry.Execute] {
        // Without commands the entries do nothing.
        if (commands_) execute(*commands_);
    });
    // Without commands the new action keeps Qt's default of enabled, the same state
    // RefreshEnabledStates gives it.
    if (commands_) action->setEnabled(entry.CanExecute(*commands_));
    entry.Action = action;
    entries_.push_back(std::move(entry));
    return action;
}

void PresetsFlyoutMenu::RebuildPresetEntries() {
    const QList<QAction*> old = presetsMenu_->actions();
    for (QAction* action : old) {
        presetsMenu_->removeAction(action);
        // Deleted later, not at once: a command run from one of these actions can change the model
        // and lead back here while that action is still emitting triggered.
        action->deleteLater();
    }
    // The old actions still exist until the event loop deletes them, so their QPointers are not
    // null yet and the entries must be matched against the list. Entries whose action is already
    // gone are dropped too.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&old](const Entry& entry) { return !entry.Action || old.contains(entry.Action.data()); }),
                   entries_.end());
    if (!model_) return;

    using Role = Ulzo::Presets::PresetListModelBase::Role;
    const QIcon chevron = ChevronGlyph::RightIcon();
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QModelIndex index = model_->index(row, 0);
        const auto preset = index.data(Role::PresetRole).value<PresetPtr>();
        if (!preset) continue;
        QAction* action = AddCommandEntry(presetsMenu_, MenuText(index.data(Role::NameRole).toString().toStdString()),
                                          QString(), QString(), &Commands::ApplyCmd, preset);
        action->setObjectName(QString());
        // The default preset carries the chevron; the others keep its room empty.
        action->setIcon(index.data(Role::IsDefaultRole).toBool() ? chevron : QIcon());
        // Overrides a platform or application setting that hides icons in menus, without which the
        // default would not be marked.
        action->setIconVisibleInMenu(true);
    }
}

void PresetsFlyoutMenu::RefreshEnabledStates() {
    // Dead entries go first because the loop below uses each action without a check.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.Action; }),
                   entries_.end());
    for (const Entry& entry : entries_) {
        entry.Action->setEnabled(!commands_ || entry.CanExecute(*commands_));
    }
}

QMenu* PresetsFlyoutMenu::CreatePresetContextMenu(const PresetPtr& preset, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PresetContextMenu"));
    menu->setAccessibleName(QStringLiteral("PresetContextMenu"));
    const QString styleClass = QStringLiteral("contextMenuItem");
    AddCommandEntry(menu, QStringLiteral("&Set Default"), QStringLiteral("SetDefaultPresetMenuItem"), styleClass,
                    &Commands::SetDefaultCmd, preset);
    AddCommandEntry(menu, QStringLiteral("&Rename"), QStringLiteral("RenamePresetMenuItem"), styleClass, &Commands::RenameCmd,
                    preset);
    AddCommandEntry(menu, QStringLiteral("R&eplace"), QStringLiteral("ReplacePresetMenuItem"), styleClass,
                    &Commands::ReplaceCmd, preset);
    AddCommandEntry(menu, QStringLiteral("&Delete"), QStringLiteral("DeletePresetMenuItem"), styleClass, &Commands::DeleteCmd,
                    preset);
    return menu;
}

void PresetsFlyoutMenu::OnPresetContextMenuRequested(const QPoint& position) {
    QAction* action = presetsMenu_->actionAt(position);
    const auto entry = std::find_if(entries_.begin(), entries_.end(), [action](const Entry& e) { return e.Action == action; });
    // The check on action matters even after a match: with no action under the cursor, the null
    // pointer would equal an entry whose action has been deleted.
    if (!action || entry == entries_.end() || !entry->Preset) return;
    QMenu* menu = CreatePresetContextMenu(entry->Preset, presetsMenu_);
    // Deleting the menu on close also deletes its actions; their entries are dropped at the next
    // refresh or rebuild.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(presetsMenu_->mapToGlobal(position));
}

void PresetsFlyoutMenu::ShowFlyout() {
    // The button can also be disabled through a parent widget, which isLocked_ does not tell.
    if (isLocked_ || !button_->isEnabled()) return;
    RefreshEnabledStates();
    flyout_->popup(button_->mapToGlobal(QPoint(button_->width(), 0)));
}

}  // namespace Ulzo::Controls
