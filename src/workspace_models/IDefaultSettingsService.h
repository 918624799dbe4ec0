#pragma once

#include <functional>
#include <memory>

namespace Ulzo::WorkspaceModels {

template <class TSettings>
class IDefaultSettingsServiceOf {
public:
    virtual ~IDefaultSettingsServiceOf() = default;
    // The application defaults; every call returns the same object, so
    // callers that need their own copy take one.
    virtual std::shared_ptr<TSettings> GetSettings() = 0;
    // Writes the held defaults; nothing when they were never asked for.
    // Completes before it returns.
    virtual void Save() = 0;

    // The start-up read of the file, in three steps: this call, on the UI
    // thread, returns the read; a worker runs the read, which reads and
    // parses the file and returns the step that, back on the UI thread,
    // makes the file's defaults the held ones. Until that step has run,
    // GetSettings hands out the built-in defaults rather than read the file
    // on its caller's thread. Nothing to read when the defaults are held.
    using LoadStep = std::function<void()>;
    virtual std::function<LoadStep()> BeginLoad() {
        return [] { return LoadStep([] {}); };
    }
};

}  // namespace Ulzo::WorkspaceModels
