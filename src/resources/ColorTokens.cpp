/*
 * Fills in a style-sheet template in one pass from left to right: the text between tokens is
 * copied as it stands, and each token gives way to a colour looked up in ColorSets for the
 * variant.
 */
#include "resources/ColorTokens.h"

#include <QColor>
#include <QRegularExpression>

#include "resources/ColorSets.h"

namespace Ulzo::Resources {

namespace {

// A translucent colour painted once over an opaque ground.
QColor Blend(const QColor& top, float opacity, const QColor& ground) {
    // At opacity 0.6 a channel of 200 over one of 100 gives 120 + 40 = 160.
    const auto mix = [opacity](int a, int b) { return qRound(a * opacity + b * (1.0F - opacity)); };
    return QColor(mix(top.red(), ground.red()), mix(top.green(), ground.green()), mix(top.blue(), ground.blue()));
}

}  // namespace

// An @ before a word that is no key ends in the KeyNotFoundException of ColorSets::Color.
QString ResolveColorTokens(const QString& rules, Ulzo::DialogServices::ThemeVariant variant) {
    static const QRegularExpression token(QStringLiteral("@(\\w+)(?:%(\\d+)(?:\\^(\\w+))?)?"));
    QString resolved;
    qsizetype copied = 0;
    for (auto match = token.globalMatch(rules); match.hasNext();) {
        const auto found = match.next();
        resolved += rules.mid(copied, found.capturedStart() - copied);
        QColor color = ColorSets::Color(found.captured(1).toStdString(), variant);
        if (found.hasCaptured(2)) {
            const float opacity = found.captured(2).toFloat() / 100.0F;
            if (found.hasCaptured(3))
                color = Blend(color, opacity, ColorSets::Color(found.captured(3).toStdString(), variant));
            else
                color.setAlphaF(color.alphaF() * opacity);
        }
        resolved += color.name(QColor::HexArgb);
        copied = found.capturedEnd();
    }
    // The text after the last token, or the whole template when it holds none.
    return resolved + rules.mid(copied);
}

}  // namespace Ulzo::Resources
