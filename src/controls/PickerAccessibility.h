#pragma once

namespace Ulzo::Controls {

// Registers, once per process, how assistive technology and UI automation see
// the masked pickers: as one control each rather than as a loose text box and
// button. Qt has no calendar role, so the date picker reports itself as a
// grouping; the time picker as a custom control.
void InstallPickerAccessibility();

}  // namespace Ulzo::Controls
