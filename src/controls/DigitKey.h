#pragma once

#include <QChar>
#include <optional>

class QKeyEvent;

namespace Ulzo::Controls {

// The ASCII digit a key press stands for, whatever modifiers are held: a digit
// key of the top row or of the keypad, or a key whose text is one ASCII digit.
// The text counts because where the digits need Shift (or AltGr) some
// platforms report the key's unshifted symbol, an ampersand for the 1, with
// the digit as its text. Nothing for any other key.
std::optional<QChar> DigitOfKey(const QKeyEvent& event);

}  // namespace Ulzo::Controls
