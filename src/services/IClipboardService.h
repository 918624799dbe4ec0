#pragma once

#include <QString>
#include <string>

namespace Ulzo::Services {

class IClipboardService {
public:
    virtual ~IClipboardService() = default;
    // Replaces the clipboard's content with the text; does nothing while
    // there is no main window. Platform errors go to the caller.
    virtual void SetText(const std::string& text) = 0;
    // The same with a text already in the clipboard's form, made off the UI
    // thread when it is large: only the hand-over is left to do here.
    virtual void SetPreparedText(QString text) { SetText(text.toStdString()); }
};

}  // namespace Ulzo::Services
