#pragma once

#include <QDir>
#include <QString>
#include <functional>

class QWidget;

namespace Ulzo::Screenshots {

// Turns the event loop until the condition holds or the time runs out.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds);

// Writes what the windows show as PNG files named "<name>-<theme>.png" into
// one folder, and counts what could not be written.
class ScreenshotCamera {
public:
    explicit ScreenshotCamera(QDir folder) : folder_(std::move(folder)) {}

    void SetTheme(QString theme) { theme_ = std::move(theme); }
    int Failures() const { return failures_; }
    void Fail(const QString& what);

    // The window as it shows once layouts, fades and repaints have settled.
    void Take(QWidget* window, const QString& name);
    // A pop-up drawn over the window it opened from, where it stands, as the
    // user sees the two together.
    void TakeOver(QWidget* window, QWidget* popup, const QString& name);
    // Runs the command that opens a modal window (whether it blocks until the
    // window closes or returns at once), takes the window, then closes it.
    // The modal is found as the one that shows after the command started.
    void TakeModal(const std::function<void()>& open, const QString& name,
                   const std::function<void(QWidget*)>& prepare = {});

private:
    bool Write(const QImage& image, const QString& name);

    QDir folder_;
    QString theme_;
    int failures_ = 0;
};

}  // namespace Ulzo::Screenshots
