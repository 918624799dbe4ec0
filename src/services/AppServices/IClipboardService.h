#pragma once

#include <string>

namespace Vantel::AppServices::Core {

class IClipboardService {
public:
    virtual ~IClipboardService() = default;
    // Replaces the clipboard's content with the text; does nothing while
    // there is no main window. Platform errors go to the caller.
    virtual void SetTextAsync(const std::string& text) = 0;
};

}  // namespace Vantel::AppServices::Core
