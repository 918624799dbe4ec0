#pragma once

#include <QString>
#include <string>

namespace Vantel::AppServices::Core {

class IClipboardService {
public:
    virtual ~IClipboardService() = default;
    // Replaces the clipboard's content with the text; does nothing while
    // there is no main window. Platform errors go to the caller.
    virtual void SetTextAsync(const std::string& text) = 0;
    // The same with a text already in the clipboard's form, made off the UI
    // thread when it is large: only the hand-over is left to do here.
    virtual void SetPreparedText(QString text) { SetTextAsync(text.toStdString()); }
};

}  // namespace Vantel::AppServices::Core
