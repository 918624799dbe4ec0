#pragma once

#include <QList>
#include <QRect>
#include <vector>

#include "services/WindowLayoutService.h"

class QSplitter;
class QWidget;

namespace Ulzo::ApplicationWindow {

// Whether a remembered place and size can be shown again: a size a screen
// can hold, and a title band the pointer can reach on one of the screens. A
// screen unplugged since, or a hand-edited value, fails, and the window takes
// its default place instead.
bool FitsOnScreens(const Ulzo::Services::WindowLayout& layout, const QList<QRect>& screenAreas);
// Whether remembered splitter sizes fit the splitter: one per pane, each positive.
bool FitsSplitter(const std::vector<int>& sizes, int paneCount);
// The areas of the application's screens that windows may use.
QList<QRect> AvailableScreenAreas();
// The window's place and size when not maximised, its state and its splitter.
Ulzo::Services::WindowLayout CaptureLayout(const QWidget& window, const QSplitter& splitter);

}  // namespace Ulzo::ApplicationWindow
