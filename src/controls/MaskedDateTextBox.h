#pragma once

#include <vector>

#include "controls/MaskedSegmentTextBox.h"

namespace Ulzo::Controls {

// The date box of the masked date picker, in the culture's date-entry mask:
// "0000/00/00" for year-first cultures, else "00/00/0000".
class MaskedDateTextBox : public MaskedSegmentTextBox {
    Q_OBJECT

public:
    explicit MaskedDateTextBox(QWidget* parent = nullptr);

    // Year, month and day (in whichever order the mask has them).
    static std::vector<Segment> ComputeSegments(const QString& mask);
};

}  // namespace Ulzo::Controls
