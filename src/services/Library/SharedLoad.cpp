/*
 * Lets concurrent callers share one run of a load: the first runs it outside the lock, the others
 * wait, and a success is remembered.
 */
#include "Vantel/Library/SharedLoad.h"

#include <memory>

namespace Vantel::Library {

void SharedLoad::Run(const std::function<void()>& load) {
    std::shared_ptr<std::promise<void>> ownRun;
    std::shared_future<void> task;
    {
        std::lock_guard lock(gate_);
        if (!task_) {
            ownRun = std::make_shared<std::promise<void>>();
            task_ = ownRun->get_future().share();
        }
        task = *task_;
    }
    if (ownRun) {
        try {
            load();
            ownRun->set_value();
        } catch (...) {
            {
                std::lock_guard lock(gate_);
                // Cleared before the failure is published, so a caller that sees it and retries
                // starts a new run.
                task_.reset();
            }
            ownRun->set_exception(std::current_exception());
        }
    }
    task.get();
}

}  // namespace Vantel::Library
