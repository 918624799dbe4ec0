#include "controls/Input/MaskedTimeTextBox.h"

namespace Vantel::Controls::Input {

MaskedTimeTextBox::MaskedTimeTextBox(QWidget* parent)
    : MaskedSegmentTextBox(QStringLiteral("00:00:00"), {{0, 2}, {3, 5}, {6, 8}}, parent) {}

}  // namespace Vantel::Controls::Input
