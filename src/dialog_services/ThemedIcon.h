#pragma once

#include <QString>

class QWidget;

namespace Ulzo::DialogServices {

// A window icon drawn from a shape resource (IconHelper) and redrawn whenever
// the application's theme changes while the window is open.
class ThemedIcon {
public:
    static constexpr double DefaultPaddingFactor = 0.1;

    // The resource key of the shape; a change draws the icon at once and, the
    // first time, starts following the window's showing and hiding.
    static void SetGeometry(QWidget* window, const QString& key);
    static QString GetGeometry(const QWidget* window);

    static void SetPaddingFactor(QWidget* window, double paddingFactor);
    static double GetPaddingFactor(const QWidget* window);

    static bool GetIsWired(const QWidget* window);

    // Nothing for a blank key; otherwise the drawn icon, or no icon of its own
    // when the key gives none.
    static void ApplyIcon(QWidget* window);
};

}  // namespace Ulzo::DialogServices
