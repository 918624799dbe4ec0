/*
 * Loads default grid layouts by name and keeps each one after its first successful read. Request
 * answers from the cache at once; otherwise it queues the caller and starts a read, unless one for
 * that name is already running. The read runs through the executor when there is one, else
 * directly inside Request. Settle then stores the result and hands it to the queued callers, so
 * several requests for one name share a single read.
 */
#include "studies/layouts/DefaultGridLayoutFiles.h"

#include "services/AppServices/BackgroundExecutor.h"
#include "services/Infrastructure/AppDataService.h"
#include "studies/layouts/DataGridLayoutManager.h"

namespace Vantel::Controls::SwissEph::Services {

DefaultGridLayoutFiles::DefaultGridLayoutFiles(std::shared_ptr<Infrastructure::IAppDataService> appData,
                                               std::shared_ptr<AppServices::Core::BackgroundExecutor> executor,
                                               Logging::Logger logger)
    : appData_(std::move(appData)), executor_(std::move(executor)), logger_(std::move(logger)) {}

void DefaultGridLayoutFiles::Request(const std::string& layoutName, const QObject* context, Ready ready) {
    // Without a product folder there is no file to read.
    if (!appData_) return ready(nullptr);
    Entry& entry = entries_[layoutName];
    // A failed read leaves a null layout here, so the next request for that name reads again.
    if (entry.layout) return ready(entry.layout.get());
    entry.waiting.push_back({context, std::move(ready)});
    if (entry.reading) return;
    entry.reading = true;
    if (!executor_) return Settle(layoutName, Read(layoutName, *appData_, logger_));
    // Carries the result from the job to the completion. It stays null if the job throws, and the
    // waiters then receive null.
    auto read = std::make_shared<std::shared_ptr<const Layout>>();
    try {
        executor_->Run(
            [read, layoutName, appData = appData_, logger = logger_] { *read = Read(layoutName, *appData, logger); },
            &awaiting_,
            [this, read, layoutName](std::exception_ptr error) {
                if (error) logger_.LogError(error, "The default records grid layout could not be read");
                Settle(layoutName, *read);
            });
    } catch (...) {
        // Shutting down: nobody is left to show the layout.
        entry.reading = false;
        entry.waiting.clear();
    }
}

std::shared_ptr<const DefaultGridLayoutFiles::Layout> DefaultGridLayoutFiles::Read(
    const std::string& layoutName, Infrastructure::IAppDataService& appData, const Logging::Logger& logger) {
    DataGridLayoutManager reader(layoutName, appData, logger);
    if (!reader.ReadDefaultLayoutAsync()) return nullptr;
    return reader.DefaultLayout().CopyEntries();
}

void DefaultGridLayoutFiles::Settle(const std::string& layoutName, std::shared_ptr<const Layout> layout) {
    Entry& entry = entries_[layoutName];
    entry.reading = false;
    entry.layout = std::move(layout);
    // The list is taken out before any callback runs, so a callback may call Request again without
    // disturbing the loop below.
    const std::vector<Waiter> waiting = std::exchange(entry.waiting, {});
    // Holds the layout until the last callback returns, even if the entry changes meanwhile.
    const std::shared_ptr<const Layout> keep = entry.layout;
    for (const Waiter& waiter : waiting)
        if (waiter.context && waiter.ready) waiter.ready(keep.get());
}

}  // namespace Vantel::Controls::SwissEph::Services
