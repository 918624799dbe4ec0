/*
 * Connects buttons and actions to commands through a child object of the control. Each Bind
 * reduces its command to a pair of callbacks, and Attach replaces any earlier binder before
 * connecting the click or trigger. From then on the command's change signal updates the enabled
 * state, and the control's signal runs the command.
 */
#include "dialog_services/CommandBinding.h"

#include <QAbstractButton>
#include <QAction>

#include "dialog_services/Attached.h"
#include "dialog_services/ControlCommandExecution.h"

namespace Ulzo::DialogServices {

namespace {

// Binder declares no Q_OBJECT, so the typed child lookup accepts any QObject with this name; no
// other direct child of a bound control may carry it.
constexpr const char* BinderName = "Vantel.CommandBinding";

class Binder final : public QObject {
public:
    Binder(QObject* host, CommandBinding::BoundCommand command, std::shared_ptr<const void> commandOwner,
           std::function<void(bool)> setEnabled)
        : QObject(host),
          command_(std::move(command)),
          commandOwner_(std::move(commandOwner)),
          setEnabled_(std::move(setEnabled)) {
        connect(command_.Command, &ObjectModel::CommandBase::canExecuteChanged, this, &Binder::Refresh);
        // Sets the initial state, since the signal only reports later changes.
        Refresh();
    }

    void Refresh() { setEnabled_(command_.CanExecute()); }

    // The parent is the bound control, whose object name goes into the log if the command throws.
    void Execute() { ExecuteForControl(*parent(), command_.Execute); }

private:
    CommandBinding::BoundCommand command_;
    std::shared_ptr<const void> commandOwner_;
    std::function<void(bool)> setEnabled_;
};

template <class Target>
Binder& AttachTo(Target* target, CommandBinding::BoundCommand command, std::shared_ptr<const void> commandOwner) {
    // Deleting the old binder also drops its connections; otherwise one click would run both the
    // old and the new command.
    delete FindAttached<Binder>(target, BinderName);
    auto* binder = new Binder(target, std::move(command), std::move(commandOwner),
                              [target](bool enabled) { target->setEnabled(enabled); });
    binder->setObjectName(QString::fromLatin1(BinderName));
    return *binder;
}

template <class Command>
CommandBinding::BoundCommand Unbound(Command& command) {
    // The callbacks hold the command by reference, so the owner passed to Bind must be what keeps
    // it alive.
    return {&command, [&command] { return command.CanExecute(); }, [&command] { command.Execute(); }};
}

}  // namespace

void CommandBinding::Bind(QAbstractButton* button, ObjectModel::Command& command,
                          std::shared_ptr<const void> commandOwner) {
    Attach(button, Unbound(command), std::move(commandOwner));
}

void CommandBinding::Bind(QAction* action, ObjectModel::Command& command, std::shared_ptr<const void> commandOwner) {
    Attach(action, Unbound(command), std::move(commandOwner));
}

void CommandBinding::Attach(QAbstractButton* button, BoundCommand command, std::shared_ptr<const void> commandOwner) {
    Binder& binder = AttachTo(button, std::move(command), std::move(commandOwner));
    QObject::connect(button, &QAbstractButton::clicked, &binder, &Binder::Execute);
}

void CommandBinding::Attach(QAction* action, BoundCommand command, std::shared_ptr<const void> commandOwner) {
    Binder& binder = AttachTo(action, std::move(command), std::move(commandOwner));
    QObject::connect(action, &QAction::triggered, &binder, &Binder::Execute);
}

void CommandBinding::Refresh(QObject* target) {
    // A target that was never bound, or a null one, is ignored.
    if (auto* binder = FindAttached<Binder>(target, BinderName)) binder->Refresh();
}

}  // namespace Ulzo::DialogServices
