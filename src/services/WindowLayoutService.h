#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Logging.h"
#include "services/AppDataService.h"
#include "services/BackgroundExecutor.h"
#include "services/JsonFileStore.h"
#include "services/LatestValueWriter.h"

namespace Ulzo::Services {

// Where and how large the main window was when it last closed. The place and
// size are those of the window when not maximised, so a maximised window
// comes back to them once restored.
struct WindowLayout {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Maximized = false;
    // The splitter's panes, left to right.
    std::vector<int> SplitterSizes;

    bool operator==(const WindowLayout&) const = default;
};

class IWindowLayoutService {
public:
    virtual ~IWindowLayoutService() = default;
    // The layout of the last session; none the first time, or when the file
    // is unusable.
    virtual std::optional<WindowLayout> Stored() const = 0;
    // Returns at once; the file follows. Never fails: a failed save is logged.
    virtual void Remember(const WindowLayout& layout) = 0;
};

// Kept in "WindowLayout.json" in the product folder, read once when the
// service is made. A file with a member missing or of another type is
// unusable as a whole; the window then takes its default place.
class WindowLayoutService final : public IWindowLayoutService {
public:
    static constexpr const char* FileName = "WindowLayout.json";

    WindowLayoutService(IAppDataService& dataService, std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor,
                        Core::Logger logger = {});

    std::optional<WindowLayout> Stored() const override { return stored_; }
    void Remember(const WindowLayout& layout) override;

private:
    JsonFileStore<WindowLayout> store_;
    std::optional<WindowLayout> stored_;
    // Last, so that it ends first, waiting for its write.
    LatestValueWriter<WindowLayout> writer_;
};

}  // namespace Ulzo::Services
