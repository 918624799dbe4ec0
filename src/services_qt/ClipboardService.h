#pragma once

#include <functional>

#include "services/AppServices/IClipboardService.h"

class QClipboard;

namespace Vantel::AppServices::Core {

// Plain text onto the system clipboard.
class ClipboardService final : public IClipboardService {
public:
    // Returns the main window's clipboard, or null while there is no window.
    using ClipboardProvider = std::function<QClipboard*()>;

    explicit ClipboardService(ClipboardProvider clipboardProvider);
    void SetTextAsync(const std::string& text) override;
    void SetPreparedText(QString text) override;

private:
    ClipboardProvider clipboardProvider_;
};

}  // namespace Vantel::AppServices::Core
