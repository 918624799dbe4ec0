#include "dialog_services/UnbreakableText.h"

#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace Ulzo::DialogServices {

int WidestUnbreakableWidth(const QString& text, const QFont& font) {
    // Laid out at no width, every line holds exactly one piece that cannot be
    // broken; line ends in the text end their line as a label's would.
    QString laidOut = text;
    laidOut.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(widest));
}

}  // namespace Ulzo::DialogServices
