#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app_viewmodels/ProductIdentity.h"
#include "core/Logging.h"

namespace Ulzo::Composition {

// A workspace file named on the command line waits here until start-up has
// settled (the shared data loaded, the warnings shown); from then on each
// request opens at once. Used on the UI thread only.
class WorkspaceFileRequests final {
public:
    using OpenOperation = std::function<void(const std::string& filePath)>;
    // Where the platform tells of files opened with the application after
    // start; on this desktop nothing is ever delivered through it.
    using ActivationSource = std::function<void(std::function<void()> onActivated)>;

    WorkspaceFileRequests(AppViewModels::ProductIdentity productIdentity, OpenOperation open, Core::Logger logger,
                          QWidget* mainWindow = nullptr);

    void Listen(const std::vector<std::string>* arguments, const ActivationSource* activationSource = nullptr);
    void Request(const std::vector<std::string>& arguments);
    void StartupPermitted();
    // Failures are logged, never thrown: a bad file named on the command line
    // must not take the application down.
    void Open(const std::string& fullPath);
    bool IsWorkspaceFile(const std::string* candidate) const;

    const std::optional<std::string>& PendingPath() const { return pendingPath_; }

private:
    void OnActivated() {}

    AppViewModels::ProductIdentity productIdentity_;
    OpenOperation open_;
    Core::Logger logger_;
    QPointer<QWidget> mainWindow_;
    std::optional<std::string> pendingPath_;
    bool permitted_ = false;
};

}  // namespace Ulzo::Composition
