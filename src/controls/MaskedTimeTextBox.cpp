/*
 * Fixes the time layout: three two-digit segments, with the colons at 2 and 5 outside them.
 */
#include "controls/MaskedTimeTextBox.h"

namespace Ulzo::Controls {

MaskedTimeTextBox::MaskedTimeTextBox(QWidget* parent)
    : MaskedSegmentTextBox(QStringLiteral("00:00:00"), {{0, 2}, {3, 5}, {6, 8}}, parent) {}

}  // namespace Ulzo::Controls
