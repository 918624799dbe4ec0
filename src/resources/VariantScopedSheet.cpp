/*
 * Turns style rules into rules that apply only to widgets marked with one theme variant, and reads
 * and writes that mark. ScopeToVariant cuts a sheet into selector lists and blocks and adds an
 * attribute condition to each selector at the place SubjectEnd finds. VariantScopedSheet does this
 * once for each variant and joins the results. The condition and the mark both take their text
 * from VariantName, so they agree.
 */
#include "resources/VariantScopedSheet.h"

#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include "resources/ColorTokens.h"

namespace Ulzo::Resources {

namespace {

// Where the condition on the variant goes in one selector: at the end of its
// last compound selector (the widget the rule styles), before any state or
// sub-control.
qsizetype SubjectEnd(const QString& selector) {
    // The first pass finds where the last compound selector starts. Whitespace inside brackets
    // belongs to an attribute value and does not separate selectors.
    qsizetype subjectStart = 0;
    int bracketDepth = 0;
    for (qsizetype i = 0; i < selector.size(); ++i) {
        const QChar c = selector.at(i);
        if (c == u'[')
            ++bracketDepth;
        else if (c == u']')
            --bracketDepth;
        else if (bracketDepth == 0 && c.isSpace())
            subjectStart = i + 1;
    }
    bracketDepth = 0;
    // The second pass stops at the first colon outside brackets: "QMenu::separator" gives 5, so
    // the condition lands between "QMenu" and "::separator". "QComboBox QAbstractItemView" has no
    // colon and gives its length, 27.
    for (qsizetype i = subjectStart; i < selector.size(); ++i) {
        const QChar c = selector.at(i);
        if (c == u'[')
            ++bracketDepth;
        else if (c == u']')
            --bracketDepth;
        else if (bracketDepth == 0 && c == u':')
            return i;
    }
    return selector.size();
}

}  // namespace

QString VariantName(DialogServices::ThemeVariant variant) {
    return variant == DialogServices::ThemeVariant::Dark ? QStringLiteral("dark") : QStringLiteral("light");
}

QString ScopeToVariant(const QString& sheet, DialogServices::ThemeVariant variant) {
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString condition =
        QStringLiteral("[%1=\"%2\"]").arg(QLatin1String(ThemeVariantProperty), VariantName(variant));
    // Comments go first, since a comma or brace inside one would be taken for part of a selector
    // list or a block.
    const QString rules = QString(sheet).remove(comment);
    QString scoped;
    scoped.reserve(rules.size() * 5 / 4);
    qsizetype at = 0;
    for (qsizetype open = rules.indexOf(u'{'); open >= 0; open = rules.indexOf(u'{', at)) {
        const qsizetype close = rules.indexOf(u'}', open);
        // An unclosed block ends the loop, and it and what follows are left out of the result.
        if (close < 0) break;
        QStringList selectors = rules.mid(at, open - at).split(u',');
        for (QString& selector : selectors) {
            // Trailing space has to go: with "QMenu " the condition would land after the space and
            // select descendants of the menu instead of the menu itself.
            selector = selector.simplified();
            selector.insert(SubjectEnd(selector), condition);
        }
        scoped += selectors.join(QStringLiteral(", "));
        scoped += u' ';
        // The block is copied unchanged, both braces included. It ends at the first closing brace,
        // so blocks cannot be nested.
        scoped += QStringView(rules).mid(open, close + 1 - open);
        scoped += u'\n';
        at = close + 1;
    }
    return scoped;
}

QString VariantScopedSheet(const QString& rules) {
    return ScopeToVariant(ResolveColorTokens(rules, DialogServices::ThemeVariant::Light),
                          DialogServices::ThemeVariant::Light) +
           ScopeToVariant(ResolveColorTokens(rules, DialogServices::ThemeVariant::Dark),
                          DialogServices::ThemeVariant::Dark);
}

bool HasVariantMark(const QWidget& widget, DialogServices::ThemeVariant variant) {
    // A widget that was never marked yields an empty string here, which equals neither name.
    return widget.property(ThemeVariantProperty).toString() == VariantName(variant);
}

void MarkVariant(QWidget& widget, DialogServices::ThemeVariant variant) {
    if (!HasVariantMark(widget, variant)) widget.setProperty(ThemeVariantProperty, VariantName(variant));
}

}  // namespace Ulzo::Resources
