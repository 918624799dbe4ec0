#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <unordered_map>

#include "Vantel/DialogServices/ResourceDictionary.h"

namespace Ulzo::Resources {

// The colours a check box's square and mark are painted in.
struct CheckBoxColors {
    QColor Stroke;
    QColor Fill;
    QColor Glyph;

    bool operator==(const CheckBoxColors&) const = default;
};

// Moves each check box's colours from what it showed to its new state's over
// FadeMilliseconds, linearly. A style keeps no state per widget, so the
// style asks here at each paint; a fade under way asks for the next frame.
// A change of theme recolours at once.
class CheckBoxFades {
public:
    static constexpr int FadeMilliseconds = 150;

    // What the check box shows now on its way to the target colours.
    CheckBoxColors Shown(const QWidget& box, const CheckBoxColors& target,
                         Vantel::DialogServices::ThemeVariant variant);

private:
    struct Fade {
        QPointer<const QWidget> Box;
        CheckBoxColors From;
        CheckBoxColors To;
        Vantel::DialogServices::ThemeVariant Variant{};
        QElapsedTimer Clock;
    };

    void ForgetDestroyedBoxes();

    std::unordered_map<const QWidget*, Fade> fades_;
};

}  // namespace Ulzo::Resources
