#include "Vantel/Ulzo/Views/MainWindowStyle.h"

#include <QColor>
#include <QRegularExpression>

#include "Vantel/Ulzo/Views/GlyphIcon.h"

namespace Ulzo::Views {

namespace {

// "@Key" stands for the colour of that key in the theme in force.
constexpr const char* Template = R"(
QFrame#StatusLine { border: 1px solid @ControlStrokeColorDefault; border-radius: 5px; background: transparent; }
QFrame#StatusLine QLabel { color: @TextFillColorPrimary; font-size: 12px; }
)";

// The dark theme's values, in force on first run, stand in for a colour the
// application does not have.
QColor ColorOf(const QString& key) { return GlyphIcon::ThemeColor(key, QColor(0x80, 0x80, 0x80)); }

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
