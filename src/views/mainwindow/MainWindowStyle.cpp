#include "Vantel/Ulzo/Views/MainWindowStyle.h"

#include <QColor>
#include <QRegularExpression>

#include "Vantel/Ulzo/Views/GlyphIcon.h"

namespace Ulzo::Views {

namespace {

// "@Key" stands for the colour of that key in the theme in force; the list
// row's selection takes the accent at 60 %.
constexpr const char* Template = R"(
QPushButton[toolbarButton="true"] { background: @ControlFillColorDefault; border: 1px solid @ControlStrokeColorDefault; border-radius: 5px; padding: 2px 3px; }
QPushButton[toolbarButton="true"]:hover { background: @SubtleFillColor; }
QPushButton[toolbarButton="true"]:pressed { background: @SystemChromeMediumColor; }
QPushButton[toolbarButton="true"]:focus { border: 1px solid @SystemAccentColor; }
QFrame#StudiesListClipContentControl { border: 1px solid @ControlStrokeColorDefault; border-radius: 7px; background: @ContentBackgroundColor; }
QFrame#StudiesListHeader { background: @SystemChromeMediumColor; border: none; border-bottom: 1px solid @ControlStrokeColorDefault; border-top-left-radius: 7px; border-top-right-radius: 7px; }
QFrame#StudiesListHeader QLabel { color: @TextFillColorPrimary; font-size: 12px; }
QListView#StudiesListBox { background: @ContentBackgroundColor; color: @TextFillColorPrimary; border: none; font-size: 12px; outline: none; border-bottom-left-radius: 7px; border-bottom-right-radius: 7px; }
QListView#StudiesListBox::item { min-height: 26px; padding-left: 8px; border: none; }
QListView#StudiesListBox::item:hover { background: @SubtleFillColor; }
QListView#StudiesListBox::item:selected { background: @SelectedRow; color: @TextFillColorPrimary; font-weight: 500; }
QFrame#StatusLine { border: 1px solid @ControlStrokeColorDefault; border-radius: 5px; background: transparent; }
QFrame#StatusLine QLabel { color: @TextFillColorPrimary; font-size: 12px; }
)";

// The dark theme's values, in force on first run, stand in for a colour the
// application does not have.
QColor ColorOf(const QString& key) {
    if (key == QLatin1String("SelectedRow")) {
        QColor accent = GlyphIcon::ThemeColor(QStringLiteral("SystemAccentColorLight2"), QColor(0xE8, 0x6F, 0x2D));
        accent.setAlphaF(accent.alphaF() * 0.6);
        return accent;
    }
    return GlyphIcon::ThemeColor(key, QColor(0x80, 0x80, 0x80));
}

QString Css(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

}  // namespace

QString MainWindowStyleSheet() {
    static const QRegularExpression token(QStringLiteral("@(\\w+)"));
    const QString text = QString::fromLatin1(Template);
    QString sheet;
    qsizetype copied = 0;
    for (auto match = token.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        sheet += text.mid(copied, found.capturedStart() - copied);
        sheet += Css(ColorOf(found.captured(1)));
        copied = found.capturedEnd();
    }
    return sheet + text.mid(copied);
}

}  // namespace Ulzo::Views
