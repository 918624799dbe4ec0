#pragma once

class QKeyEvent;

namespace Vantel::Controls::Input {

// Whether a key press types its text (a printable character without a Ctrl
// shortcut), as the line edit itself decides before inserting it. AltGr,
// reported as Ctrl+Alt, still types.
bool TypesText(const QKeyEvent& event);

}  // namespace Vantel::Controls::Input
