#pragma once

#include "controls/Input/MaskedSegmentTextBox.h"

namespace Vantel::Controls::Input {

// The time box of the masked time picker: hours, minutes and seconds, "00:00:00".
class MaskedTimeTextBox : public MaskedSegmentTextBox {
    Q_OBJECT

public:
    explicit MaskedTimeTextBox(QWidget* parent = nullptr);
};

}  // namespace Vantel::Controls::Input
