#pragma once

// The entry controls by name alone, for the headers of panels that keep
// pointers to them.
namespace Ulzo::Controls {
class Dropdown;
class MaskedDatePicker;
class MaskedTimePicker;
class PositiveIntegerTextBox;
}  // namespace Ulzo::Controls
