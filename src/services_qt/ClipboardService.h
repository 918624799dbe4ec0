#pragma once

#include <functional>

#include "services/IClipboardService.h"

class QClipboard;

namespace Ulzo::ServicesQt {

// Plain text onto the system clipboard.
class ClipboardService final : public Ulzo::Services::IClipboardService {
public:
    // Returns the main window's clipboard, or null while there is no window.
    using ClipboardProvider = std::function<QClipboard*()>;

    explicit ClipboardService(ClipboardProvider clipboardProvider);
    void SetText(const std::string& text) override;
    void SetPreparedText(QString text) override;

private:
    ClipboardProvider clipboardProvider_;
};

}  // namespace Ulzo::ServicesQt
