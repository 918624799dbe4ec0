#include "application_window/MainWindowLayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace Ulzo::ApplicationWindow {

namespace {

// Larger than any screen's side; a stored size beyond it is not a window's.
constexpr int LargestSide = 32768;
// What must lie on a screen for the window to be dragged back: the top of
// the window across this width, this tall.
constexpr int ReachableWidth = 100;
constexpr int TitleBandHeight = 30;

}  // namespace

bool FitsOnScreens(const Ulzo::Services::WindowLayout& layout, const QList<QRect>& screenAreas) {
    if (layout.Width <= 0 || layout.Height <= 0 || layout.Width > LargestSide || layout.Height > LargestSide)
        return false;
    if (std::abs(layout.X) > LargestSide || std::abs(layout.Y) > LargestSide) return false;
    const QRect titleBand(layout.X, layout.Y, layout.Width, std::min(TitleBandHeight, layout.Height));
    return std::any_of(screenAreas.begin(), screenAreas.end(), [&](const QRect& area) {
        const QRect reachable = area.intersected(titleBand);
        return reachable.width() >= std::min(ReachableWidth, layout.Width) && reachable.height() == titleBand.height();
    });
}

bool FitsSplitter(const std::vector<int>& sizes, int paneCount) {
    return static_cast<int>(sizes.size()) == paneCount &&
           std::all_of(sizes.begin(), sizes.end(), [](int size) { return size > 0 && size <= LargestSide; });
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(screen->availableGeometry());
    return areas;
}

Ulzo::Services::WindowLayout CaptureLayout(const QWidget& window, const QSplitter& splitter) {
    const QRect normal = window.normalGeometry();
    Ulzo::Services::WindowLayout layout{normal.x(),      normal.y(),           normal.width(),
                                        normal.height(), window.isMaximized(), {}};
    for (const int size : splitter.sizes()) layout.SplitterSizes.push_back(size);
    return layout;
}

}  // namespace Ulzo::ApplicationWindow
