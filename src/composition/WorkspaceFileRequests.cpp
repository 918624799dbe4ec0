/*
 * Picks the first workspace file out of a list of arguments and hands its absolute path to the
 * open operation given at construction. Until StartupPermitted runs, Request parks the path in
 * pendingPath_; that call then opens it, and later requests go straight to Open. Open catches
 * whatever the operation throws and logs it.
 */
#include "composition/WorkspaceFileRequests.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/Exceptions.h"

namespace Ulzo::Composition {

WorkspaceFileRequests::WorkspaceFileRequests(AppViewModels::ProductIdentity productIdentity, OpenOperation open,
                                             Core::Logger logger, QWidget* mainWindow)
    : productIdentity_(std::move(productIdentity)),
      open_(std::move(open)),
      logger_(std::move(logger)),
      mainWindow_(mainWindow) {
    if (!open_) throw Core::ArgumentException("open");
}

void WorkspaceFileRequests::Listen(const std::vector<std::string>* arguments, const ActivationSource* activationSource) {
    Request(arguments ? *arguments : std::vector<std::string>{});
    if (activationSource && *activationSource) (*activationSource)([this] { OnActivated(); });
}

bool WorkspaceFileRequests::IsWorkspaceFile(const std::string* candidate) const {
    if (!candidate) return false;
    const std::string& extension = productIdentity_.WorkspaceFileExtension();
    // Only the tail is compared, ignoring case: with the extension ".abc", "Plan.ABC" matches. The
    // length check keeps the iterator below from starting before the string.
    if (candidate->size() < extension.size()) return false;
    return std::equal(extension.begin(), extension.end(), candidate->end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
}

void WorkspaceFileRequests::Request(const std::vector<std::string>& arguments) {
    const auto candidate =
        std::find_if(arguments.begin(), arguments.end(), [this](const std::string& a) { return IsWorkspaceFile(&a); });
    if (candidate == arguments.end()) return;
    std::string fullPath;
    try {
        // Resolved at once against the current directory, so a later change of directory cannot
        // alter a waiting path. The normalising is textual and does not check that the file
        // exists.
        fullPath = std::filesystem::absolute(std::filesystem::path(*candidate)).lexically_normal().string();
    } catch (...) {
        logger_.LogError(std::current_exception(), "Opening the workspace file {FilePath} failed", *candidate);
        return;
    }
    // A newer request replaces one still waiting; only the last path is kept.
    if (permitted_)
        Open(fullPath);
    else
        pendingPath_ = std::move(fullPath);
}

void WorkspaceFileRequests::StartupPermitted() {
    permitted_ = true;
    if (!pendingPath_) return;
    // Emptied before opening, so PendingPath() is already empty while the operation runs.
    const std::string path = std::move(*pendingPath_);
    pendingPath_.reset();
    Open(path);
}

void WorkspaceFileRequests::Open(const std::string& fullPath) {
    try {
        // Only the minimised flag is cleared, so a maximised window comes back maximised.
        if (mainWindow_ && (mainWindow_->windowState() & Qt::WindowMinimized))
            mainWindow_->setWindowState(mainWindow_->windowState() & ~Qt::WindowMinimized);
        open_(fullPath);
    } catch (...) {
        logger_.LogError(std::current_exception(), "Opening the workspace file {FilePath} failed", fullPath);
    }
}

}  // namespace Ulzo::Composition
