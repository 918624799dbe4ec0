#include "study_views/WidestCellText.h"

#include <algorithm>
#include <cmath>

namespace Ulzo::StudyViews {

namespace {

constexpr int Sixty4ths = 64;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int In64ths(qreal pixels) { return static_cast<int>(std::lround(pixels * Sixty4ths)); }

}  // namespace

FontCellTextMeasure::FontCellTextMeasure(const QFont& font) : font_(font), metrics_(font) {
    const QFontMetricsF& exact = metrics_;
    const int zero = In64ths(exact.horizontalAdvance(QLatin1Char('0')));
    for (char digit = '0'; digit <= '9'; ++digit) {
        const int excess = In64ths(exact.horizontalAdvance(QLatin1Char(digit))) - zero;
        excess_[static_cast<std::size_t>(digit - '0')] = excess;
        if (excess != 0) digitsAlike_ = false;
    }
    // Equal advances alone would not do if the font kerned some digit pairs:
    // runs holding every neighbour a digit can have must add up as well.
    for (const char* run : {"0123456789", "9876543210", "1357924680", "1111777744"})
        if (In64ths(exact.horizontalAdvance(QLatin1String(run))) != 10 * zero) digitsAlike_ = false;
}

int FontCellTextMeasure::Shape(std::string_view text) const {
    // Whole pixels as the style sizes a cell's text: the laid-out width rounded up.
    return static_cast<int>(
        std::ceil(metrics_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))));
}

bool WidestCellText::HasForm(std::string_view text, std::string_view key) {
    if (text.size() != key.size()) return false;
    // Without a branch per character: which digit a cell holds is anyone's guess.
    bool differs = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        differs |= (c != key[at]) & !((key[at] == '0') & IsDigit(c));
    }
    return !differs;
}

int WidestCellText::DigitExcess(std::string_view text, const CellTextMeasure& measure) {
    int excess = 0;
    for (const char c : text)
        if (IsDigit(c)) excess += measure.DigitExcess(c);
    return excess;
}

WidestCellText::Form& WidestCellText::FormOf(std::string_view text, bool& added) {
    added = false;
    if (lastForm_ && HasForm(text, lastKey_)) return *lastForm_;
    key_.assign(text);
    std::replace_if(key_.begin(), key_.end(), IsDigit, '0');
    auto [at, inserted] = forms_.try_emplace(key_);
    added = inserted;
    lastKey_ = key_;
    lastForm_ = &at->second;
    return at->second;
}

void WidestCellText::Add(std::string_view text, const CellTextMeasure& measure) {
    bool added = false;
    Form& form = FormOf(text, added);
    if (added) {
        const int width = measure.Shape(text);
        widest_ = std::max(widest_, width);
        if (measure.DigitsAlike()) return;
        form.base = width * Sixty4ths - DigitExcess(text, measure);
        form.best = width * Sixty4ths;
        form.shaped.emplace(text);
        return;
    }
    if (measure.DigitsAlike()) return;
    const int estimate = form.base + DigitExcess(text, measure);
    // Shaped only when it is the widest of its form by estimate and could
    // be the widest text; kerning leaves a text ruled out by its estimate
    // at most a pixel wider than that, which the width then allows for.
    if (estimate < form.best || estimate + Sixty4ths <= widest_ * Sixty4ths) {
        estimated_ = true;
        return;
    }
    form.best = estimate;
    if (!form.shaped.emplace(text).second) return;
    widest_ = std::max(widest_, measure.Shape(text));
}

void WidestCellText::ForgetForms() {
    forms_.clear();
    lastForm_ = nullptr;
    lastKey_.clear();
}

}  // namespace Ulzo::StudyViews
