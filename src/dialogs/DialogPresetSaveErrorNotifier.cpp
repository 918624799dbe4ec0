#include "dialogs/DialogPresetSaveErrorNotifier.h"

#include <QCoreApplication>
#include <QThread>

#include "core/Exceptions.h"
#include "services_qt/QtUiDispatcher.h"

namespace Ulzo::Dialogs {

namespace {

bool OnUiThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

}  // namespace

DialogPresetSaveErrorNotifier::DialogPresetSaveErrorNotifier(
    std::shared_ptr<FailureReporting::OperationFailureReporter> reporter, OwnerProvider ownerProvider,
    std::shared_ptr<Ulzo::Services::IUiDispatcher> dispatcher)
    : reporter_(std::move(reporter)), ownerProvider_(std::move(ownerProvider)), dispatcher_(std::move(dispatcher)) {
    if (!reporter_) throw Core::ArgumentException("reporter");
    if (!ownerProvider_) throw Core::ArgumentException("ownerProvider");
    if (!dispatcher_) dispatcher_ = std::make_shared<ServicesQt::QtUiDispatcher>();
}

void DialogPresetSaveErrorNotifier::NotifySaveFailure(const std::string& message) {
    if (OnUiThread()) {
        Report(*reporter_, ownerProvider_, message);
        return;
    }
    // The worker hands the report over and goes on. Waiting for the user to
    // close the dialog would hold whatever the worker holds (the preset save)
    // for as long as the dialog stays open, or for good if the UI thread is
    // itself waiting for that worker. The report keeps what it needs, so it
    // may run after this notifier is gone.
    dispatcher_->Post([reporter = reporter_, ownerProvider = ownerProvider_, message] {
        try {
            Report(*reporter, ownerProvider, message);
        } catch (...) {
            // Nobody waits for this report any more; the log is all that is left.
            reporter->Log(Operation, message, std::current_exception());
        }
    });
}

void DialogPresetSaveErrorNotifier::Report(FailureReporting::OperationFailureReporter& reporter,
                                           const OwnerProvider& ownerProvider, const std::string& message) {
    reporter.ReportMessageAsync(message, Operation, ownerProvider());
}

}  // namespace Ulzo::Dialogs
