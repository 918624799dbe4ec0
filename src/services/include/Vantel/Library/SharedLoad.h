#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <optional>

namespace Vantel::Library {

// A load that runs until it has once succeeded. Callers that arrive while it
// runs wait for that run and share its outcome; once it has succeeded, later
// calls return at once; a run that failed is forgotten, so the next call
// tries again. Its error goes to every caller of that run.
class SharedLoad {
public:
    void Run(const std::function<void()>& load);

private:
    std::mutex gate_;
    std::optional<std::shared_future<void>> task_;
};

}  // namespace Vantel::Library
