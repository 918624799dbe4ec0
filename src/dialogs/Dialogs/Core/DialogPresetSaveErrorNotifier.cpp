/*
 * Passes preset save failures to the failure reporter on the UI thread. A call on that thread
 * reports directly; a call from another thread posts the report to the dispatcher and blocks until
 * it has run, failed or been dropped. PendingReport carries that outcome back to the waiting
 * thread.
 */
#include "Vantel/Dialogs/Core/DialogPresetSaveErrorNotifier.h"

#include <QCoreApplication>
#include <QThread>
#include <future>

#include "Vantel/AppServices/Core/QtUiDispatcher.h"
#include "Vantel/Exceptions.h"

namespace Vantel::Dialogs::Core {

namespace {

// Also false when there is no application object, in which case the report goes through the
// dispatcher.
bool OnUiThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// Completes the waiting caller however the posted report ends: run, failed,
// or dropped unrun by a dispatcher that is shutting down (the report is then
// destroyed without having run).
class PendingReport {
public:
    PendingReport() = default;
    PendingReport(const PendingReport&) = delete;
    PendingReport& operator=(const PendingReport&) = delete;
    ~PendingReport() {
        Settle(std::make_exception_ptr(
            InvalidOperationException("The preset save failure could not be shown: the user interface has closed.")));
    }

    std::future<void> Completion() { return done_.get_future(); }

    void Settle(std::exception_ptr error) {
        // The first outcome wins. The destructor settles again after a normal run, and a promise
        // that is set twice throws.
        if (settled_) return;
        settled_ = true;
        if (error) done_.set_exception(error);
        else done_.set_value();
    }

private:
    std::promise<void> done_;
    bool settled_ = false;
};

}  // namespace

DialogPresetSaveErrorNotifier::DialogPresetSaveErrorNotifier(
    std::shared_ptr<MessageDialogs::Services::OperationFailureReporter> reporter, OwnerProvider ownerProvider,
    std::shared_ptr<AppServices::Core::IUiDispatcher> dispatcher)
    : reporter_(std::move(reporter)), ownerProvider_(std::move(ownerProvider)), dispatcher_(std::move(dispatcher)) {
    if (!reporter_) throw ArgumentException("reporter");
    if (!ownerProvider_) throw ArgumentException("ownerProvider");
    if (!dispatcher_) dispatcher_ = std::make_shared<AppServices::Core::QtUiDispatcher>();
}

void DialogPresetSaveErrorNotifier::NotifySaveFailureAsync(const std::string& message) {
    if (OnUiThread()) {
        Report(message);
        return;
    }
    auto pending = std::make_shared<PendingReport>();
    std::future<void> reported = pending->Completion();
    // Moving the pointer leaves the posted task as the sole holder of the report. If the task is
    // destroyed unrun, the destructor settles it; a copy kept here would prevent that, and the
    // wait below would never end.
    dispatcher_->Post([this, message, pending = std::move(pending)] {
        try {
            Report(message);
            pending->Settle(nullptr);
        } catch (...) {
            pending->Settle(std::current_exception());
        }
    });
    // Rethrows on the calling thread whatever the report raised.
    reported.get();
}

void DialogPresetSaveErrorNotifier::Report(const std::string& message) {
    // The owner is looked up when the report runs, so a posted report asks for it on the UI
    // thread.
    reporter_->ReportMessageAsync(message, Operation, ownerProvider_());
}

}  // namespace Vantel::Dialogs::Core
