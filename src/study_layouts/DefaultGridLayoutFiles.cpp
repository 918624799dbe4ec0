/*
 * Hands out default layouts by name, with at most one read of a name under way at a time. Request
 * answers from the entry when a layout is held, joins a running read, or starts one. The worker's
 * task only fills a shared slot; Settle then updates the entry and answers the waiting callers.
 * The entries are never touched by that task, which is why they carry no lock.
 */
#include "study_layouts/DefaultGridLayoutFiles.h"

#include "services/AppDataService.h"
#include "services/BackgroundExecutor.h"
#include "study_layouts/DataGridLayoutManager.h"

namespace Ulzo::StudyLayouts {

DefaultGridLayoutFiles::DefaultGridLayoutFiles(std::shared_ptr<Ulzo::Services::IAppDataService> appData,
                                               std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor,
                                               Core::Logger logger)
    : appData_(std::move(appData)), executor_(std::move(executor)), logger_(std::move(logger)) {}

void DefaultGridLayoutFiles::Request(const std::string& layoutName, const QObject* context, Ready ready) {
    // Without a product folder there is no file to read.
    if (!appData_) return ready(nullptr);
    // A map reference stays valid while other names are added, so the entry can be used down to
    // the catch block.
    Entry& entry = entries_[layoutName];
    if (entry.layout) return ready(entry.layout.get());
    entry.waiting.push_back({context, std::move(ready)});
    if (entry.reading) return;
    entry.reading = true;
    if (!executor_) return Settle(layoutName, Read(layoutName, *appData_, logger_));
    // Both callbacks share this slot. It stays null when the read throws, so Settle then answers
    // null and a later request reads again.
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
    const std::string& layoutName, Ulzo::Services::IAppDataService& appData, const Core::Logger& logger) {
    DataGridLayoutManager reader(layoutName, appData, logger);
    if (!reader.ReadDefaultLayout()) return nullptr;
    return reader.DefaultLayout().CopyEntries();
}

void DefaultGridLayoutFiles::Settle(const std::string& layoutName, std::shared_ptr<const Layout> layout) {
    Entry& entry = entries_[layoutName];
    entry.reading = false;
    entry.layout = std::move(layout);
    // The waiters leave the entry before they are called, since a callback may request the same
    // name again and append to the list.
    const std::vector<Waiter> waiting = std::exchange(entry.waiting, {});
    const std::shared_ptr<const Layout> keep = entry.layout;
    for (const Waiter& waiter : waiting)
        if (waiter.context && waiter.ready) waiter.ready(keep.get());
}

}  // namespace Ulzo::StudyLayouts
