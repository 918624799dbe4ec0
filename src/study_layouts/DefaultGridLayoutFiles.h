#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Logging.h"
#include "study_layouts/DataGridLayout.h"

namespace Ulzo::Services {
class IAppDataService;
}
namespace Ulzo::Services {
class BackgroundExecutor;
}

namespace Ulzo::StudyLayouts {

// The default column layout of each kind of records grid, "<layout name>.json"
// in the product folder, read on the background executor: a read tries up to
// three times, 100 and 200 ms apart, while the file cannot be read, and a new
// study view must not wait for that. A read that gave a layout is kept for the
// application's life and shared by the views of its kind; an absent or
// unusable file is read again at the next request. On the UI thread; without
// an executor the file is read in place.
class DefaultGridLayoutFiles {
public:
    using Layout = DataGridLayout;
    // The layout read, or null when there is none.
    using Ready = std::function<void(const Layout* layout)>;

    DefaultGridLayoutFiles(std::shared_ptr<Ulzo::Services::IAppDataService> appData,
                           std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor, Core::Logger logger = {});

    // Calls `ready` on the UI thread once the layout of that name is read,
    // while `context` lives: at once when it was read before.
    void Request(const std::string& layoutName, const QObject* context, Ready ready);

private:
    struct Waiter {
        QPointer<const QObject> context;
        Ready ready;
    };
    struct Entry {
        std::shared_ptr<const Layout> layout;
        bool reading = false;
        std::vector<Waiter> waiting;
    };

    // On any thread: the layout in the file, or null.
    static std::shared_ptr<const Layout> Read(const std::string& layoutName, Ulzo::Services::IAppDataService& appData,
                                              const Core::Logger& logger);
    void Settle(const std::string& layoutName, std::shared_ptr<const Layout> layout);

    std::shared_ptr<Ulzo::Services::IAppDataService> appData_;
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor_;
    Core::Logger logger_;
    std::map<std::string, Entry> entries_;
    // Awaits the reads: one that ends after the files are gone is dropped.
    QObject awaiting_;
};

}  // namespace Ulzo::StudyLayouts
