#pragma once

class QWidget;

namespace Ulzo::DialogServices {

// Where a window appears when first shown.
enum class WindowStartupLocation { Manual, CenterScreen, CenterOwner };

// Moves the window to its place: centred on its owner (its parent window), or
// on the owner's screen (the primary screen without one); Manual leaves it.
void PlaceWindow(QWidget* window, WindowStartupLocation location);

}  // namespace Ulzo::DialogServices
