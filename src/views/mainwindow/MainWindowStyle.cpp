#include "Vantel/Ulzo/Views/MainWindowStyle.h"

#include <QColor>

#include "Vantel/Ulzo/Views/GlyphIcon.h"

namespace Ulzo::Views {

namespace {

// The dark theme's values, in force on first run, stand in until the
// application's colour sets are loaded.
QString Color(const char* key, const char* fallback, double opacity = 1.0) {
    QColor color = GlyphIcon::ThemeColor(QString::fromLatin1(key), QColor(QString::fromLatin1(fallback)));
    color.setAlphaF(color.alphaF() * opacity);
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

}  // namespace

QString MainWindowStyleSheet() {
    const QString window = Color("SolidBackgroundFillColorBase", "#15181F");
    const QString text = Color("TextFillColorPrimary", "#D5DDE4");
    const QString disabledText = Color("TextFillColorDisabled", "#A5B0BA");
    const QString menu = Color("MenuBackgroundColor", "#1E252F");
    const QString stroke = Color("ControlStrokeColorDefault", "#4C5A7A");
    const QString control = Color("ControlFillColorDefault", "#2A3542");
    const QString subtle = Color("SubtleFillColor", "#404D66");
    const QString chrome = Color("SystemChromeMediumColor", "#212932");
    const QString content = Color("ContentBackgroundColor", "#26303C");
    const QString selected = Color("SystemAccentColorLight2", "#E86F2D", 0.6);
    const QString accent = Color("SystemAccentColor", "#BF4800");

    // A menu item under the pointer or the keyboard gets the subtle fill and
    // an accent edge: without a highlight the menus cannot be read.
    return QStringLiteral(R"(
Ulzo--Views--MainWindow { background: %1; }
QMenuBar#MainMenuBar { background: %1; color: %2; min-height: 24px; max-height: 24px; }
QMenuBar#MainMenuBar::item { background: transparent; color: %2; padding: 0px 10px; }
QMenuBar#MainMenuBar::item:selected, QMenuBar#MainMenuBar::item:pressed { background: %7; border-radius: 4px; }
QMenu { background: %4; color: %2; border: 1px solid %5; padding: 4px 0px; }
QMenu::item { background: transparent; color: %2; padding: 6px 18px 6px 10px; margin: 0px 4px; border-left: 2px solid transparent; }
QMenu::item:selected { background: %7; border-left: 2px solid %11; border-radius: 3px; }
QMenu::item:disabled { color: %3; }
QMenu::separator { height: 1px; background: %5; margin: 4px 8px; }
QMenu::icon { padding-left: 4px; }
QPushButton[toolbarButton="true"] { background: %6; border: 1px solid %5; border-radius: 5px; padding: 2px 3px; }
QPushButton[toolbarButton="true"]:hover { background: %7; }
QPushButton[toolbarButton="true"]:pressed { background: %8; }
QPushButton[toolbarButton="true"]:focus { border: 1px solid %11; }
QPushButton[toolbarButton="true"]:disabled { background: %6; border: 1px solid %5; }
QFrame#StudiesListClipContentControl { border: 1px solid %5; border-radius: 7px; background: %9; }
QFrame#StudiesListHeader { background: %8; border: none; border-bottom: 1px solid %5; border-top-left-radius: 7px; border-top-right-radius: 7px; }
QFrame#StudiesListHeader QLabel { color: %2; font-size: 12px; }
QListView#StudiesListBox { background: %9; color: %2; border: none; font-size: 12px; outline: none; border-bottom-left-radius: 7px; border-bottom-right-radius: 7px; }
QListView#StudiesListBox::item { min-height: 26px; padding-left: 8px; border: none; }
QListView#StudiesListBox::item:hover { background: %7; }
QListView#StudiesListBox::item:selected { background: %10; color: %2; font-weight: 500; }
QFrame#StatusLine { border: 1px solid %5; border-radius: 5px; background: transparent; }
QFrame#StatusLine QLabel { color: %2; font-size: 12px; }
)")
        .arg(window, text, disabledText, menu, stroke, control, subtle, chrome, content, selected, accent);
}

}  // namespace Ulzo::Views
