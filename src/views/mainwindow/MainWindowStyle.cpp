#include "Vantel/Ulzo/Views/MainWindowStyle.h"

#include "Vantel/DialogServices/ApplicationResources.h"
#include "Vantel/Ulzo/Resources/ColorTokens.h"

namespace Ulzo::Views {

namespace {

// "@Key" stands for the colour of that key in the theme in force.
constexpr const char* Template = R"(
QFrame#StatusLine { border: 1px solid @ControlStrokeColorDefault; border-radius: 5px; background: transparent; }
QFrame#StatusLine QLabel { color: @TextFillColorPrimary; font-size: 12px; }
)";

}  // namespace

QString MainWindowStyleSheet() {
    return Ulzo::Resources::ResolveColorTokens(QString::fromLatin1(Template),
                                               Vantel::DialogServices::ApplicationResources::Instance().ActualThemeVariant());
}

}  // namespace Ulzo::Views
