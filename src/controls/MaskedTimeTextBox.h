#pragma once

#include "controls/MaskedSegmentTextBox.h"

namespace Ulzo::Controls {

// The time box of the masked time picker: hours, minutes and seconds, "00:00:00".
class MaskedTimeTextBox : public MaskedSegmentTextBox {
    Q_OBJECT

public:
    explicit MaskedTimeTextBox(QWidget* parent = nullptr);
};

}  // namespace Ulzo::Controls
