#pragma once

class QKeyEvent;

namespace Ulzo::Controls {

// Whether a key press types its text (a printable character without a Ctrl
// shortcut), as the line edit itself decides before inserting it. AltGr,
// reported as Ctrl+Alt, still types.
bool TypesText(const QKeyEvent& event);

}  // namespace Ulzo::Controls
