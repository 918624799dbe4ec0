/*
 * Binds a button or menu action to a command through a Binder, a child object of the control. The
 * Binder subscribes to availability changes and passes each answer to the control's setEnabled; a
 * click or trigger leads to its Execute. Binding a control again replaces its Binder, and
 * destroying the control ends the binding.
 */
#include "dialogs/DialogServices/CommandBinding.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>

#include "dialogs/DialogServices/Attached.h"
#include "core/Logging.h"

namespace Vantel::DialogServices {

namespace {

constexpr const char* BinderName = "Vantel.CommandBinding";

class Binder final : public QObject {
public:
    Binder(QObject* host, Library::Commands::ICommand& command, std::shared_ptr<const void> commandOwner,
           CommandBinding::ParameterProvider parameter, std::function<void(bool)> setEnabled)
        : QObject(host),
          command_(command),
          commandOwner_(std::move(commandOwner)),
          parameter_(std::move(parameter)),
          setEnabled_(std::move(setEnabled)) {
        // The callback holds a guarded pointer, so a notification that arrives after the binder is
        // destroyed does nothing.
        QPointer<Binder> self = this;
        subscription_ = command_.SubscribeCanExecuteChanged([self] {
            if (self) self->Refresh();
        });
        // Sets the control's first state, since the subscription reports only later changes.
        Refresh();
    }

    // The destructor body runs before the members are destroyed, so commandOwner_ still keeps the
    // command alive for this call.
    ~Binder() override { command_.UnsubscribeCanExecuteChanged(subscription_); }

    void Refresh() { setEnabled_(command_.CanExecute(Parameter())); }

    // Qt must not see an exception leave a slot; the commands report their own
    // failures, so whatever still escapes is a fault worth a log entry.
    void Execute() {
        try {
            // Fetched once, so the check and the execution see the same parameter. The check is
            // repeated because a parameter can change without a notification, leaving the control
            // enabled.
            const std::any parameter = Parameter();
            if (command_.CanExecute(parameter)) command_.Execute(parameter);
        } catch (...) {
            Logging::GetLogger("Vantel.DialogServices.CommandBinding")
                .LogError(std::current_exception(), "A command failed on {Control}", parent()->objectName().toStdString());
        }
    }

private:
    std::any Parameter() const { return parameter_ ? parameter_() : std::any(); }

    // A plain reference: it stays valid through commandOwner_, or, when that is null, through
    // whoever called Bind.
    Library::Commands::ICommand& command_;
    std::shared_ptr<const void> commandOwner_;
    CommandBinding::ParameterProvider parameter_;
    std::function<void(bool)> setEnabled_;
    Library::SubscriptionId subscription_ = 0;
};

// A template because QAbstractButton and QAction each have setEnabled but share no base class that
// declares it.
template <class Target>
Binder& Attach(Target* target, Library::Commands::ICommand& command, std::shared_ptr<const void> commandOwner,
               CommandBinding::ParameterProvider parameter) {
    // The old binder goes first; otherwise one click would execute both commands. Its end also
    // drops its subscription and click connection. The new owner is already held by the parameter,
    // so rebinding the same command does not lose it.
    delete FindAttached<Binder>(target, BinderName);
    auto* binder = new Binder(target, command, std::move(commandOwner), std::move(parameter),
                              [target](bool enabled) { target->setEnabled(enabled); });
    binder->setObjectName(QString::fromLatin1(BinderName));
    return *binder;
}

}  // namespace

void CommandBinding::Bind(QAbstractButton* button, Library::Commands::ICommand& command,
                          std::shared_ptr<const void> commandOwner, ParameterProvider parameter) {
    Binder& binder = Attach(button, command, std::move(commandOwner), std::move(parameter));
    // The binder is the connection's context object, so the connection ends with it and the
    // captured reference cannot dangle.
    QObject::connect(button, &QAbstractButton::clicked, &binder, [&binder] { binder.Execute(); });
}

void CommandBinding::Bind(QAction* action, Library::Commands::ICommand& command, std::shared_ptr<const void> commandOwner,
                          ParameterProvider parameter) {
    Binder& binder = Attach(action, command, std::move(commandOwner), std::move(parameter));
    QObject::connect(action, &QAction::triggered, &binder, [&binder] { binder.Execute(); });
}

void CommandBinding::Refresh(QObject* target) {
    if (auto* binder = FindAttached<Binder>(target, BinderName)) binder->Refresh();
}

}  // namespace Vantel::DialogServices
