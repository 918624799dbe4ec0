/*
 * Takes the localized date mask both as the box's input mask and as the source of its three digit
 * groups.
 */
#include "controls/MaskedDateTextBox.h"

#include "library/Localization.h"

namespace Ulzo::Controls {

MaskedDateTextBox::MaskedDateTextBox(QWidget* parent)
    : MaskedSegmentTextBox(QString::fromStdString(Library::Localization::DateMask()),
                           ComputeSegments(QString::fromStdString(Library::Localization::DateMask())), parent) {}

std::vector<MaskedSegmentTextBox::Segment> MaskedDateTextBox::ComputeSegments(const QString& mask) {
    // End is exclusive: in "0000/00/00" the slash at 4 belongs to no segment.
    if (mask.startsWith(QLatin1String("0000"))) return {{0, 4}, {5, 7}, {8, 10}};
    return {{0, 2}, {3, 5}, {6, 10}};
}

}  // namespace Ulzo::Controls
