#include "application_window/MainWindowStyle.h"

#include "resources/VariantScopedSheet.h"

namespace Ulzo::ApplicationWindow {

namespace {

// "@Key" stands for the colour of that key in each theme.
constexpr const char* Template = R"(
QFrame#StatusLine { border: 1px solid @ControlStrokeColorDefault; border-radius: 5px; background: transparent; }
QFrame#StatusLine QLabel { color: @TextFillColorPrimary; font-size: 12px; }
)";

}  // namespace

QString MainWindowStyleSheet() { return Ulzo::Resources::VariantScopedSheet(QString::fromLatin1(Template)); }

}  // namespace Ulzo::ApplicationWindow
