#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Ulzo::StudyViews {

// How a column's cell texts are measured. Shaping a text costs microseconds,
// too much for every cell of a million rows, so texts are grouped by form:
// the same characters with any digit standing for each digit.
class CellTextMeasure {
public:
    virtual ~CellTextMeasure() = default;
    // The width of a UTF-8 text, in whole pixels, as a cell's text is sized.
    virtual int Shape(std::string_view text) const = 0;
    // Every digit has the same advance, so texts of one form are equally wide.
    virtual bool DigitsAlike() const = 0;
    // How much wider a digit is than "0", in 64ths of a pixel.
    virtual int DigitExcess(char digit) const = 0;
};

// The measure of a font, which tells from its own digits whether they are
// alike: a font with tabular figures (DejaVu Sans) gives one form one width,
// while one with proportional figures (Inter by default) does not.
class FontCellTextMeasure final : public CellTextMeasure {
public:
    explicit FontCellTextMeasure(const QFont& font);
    const QFont& Font() const { return font_; }
    int Shape(std::string_view text) const override;
    bool DigitsAlike() const override { return digitsAlike_; }
    int DigitExcess(char digit) const override { return excess_[static_cast<std::size_t>(digit - '0')]; }

private:
    QFont font_;
    QFontMetricsF metrics_;
    std::array<int, 10> excess_{};
    bool digitsAlike_ = true;
};

// The width of the widest of a column's cell texts added so far. One text of
// each form is shaped; where digits are alike, that is the exact width of
// every text of the form. Where they differ in advance, a text is estimated
// from its form's first text and the advances of its digits and shaped only
// when it is the widest of its form by estimate; kerning makes an estimate
// miss by less than a pixel, so once a text was ruled out by estimate the
// width is a pixel more than the widest shaped.
class WidestCellText {
public:
    void Add(std::string_view text, const CellTextMeasure& measure);
    int Width() const { return widest_ + (estimated_ ? 1 : 0); }
    // Forgets what was measured in another font; the width found stays.
    void ForgetForms();

private:
    struct Form {
        // The shaped text's width less its digits' excess, in 64ths of a pixel.
        int base = 0;
        // The widest estimate of its texts, in 64ths of a pixel.
        int best = 0;
        // The texts of this form already shaped as possibly the widest.
        std::unordered_set<std::string> shaped;
    };

    // Whether `text` has the form `key`: equal but for digits, which stand for any digit.
    static bool HasForm(std::string_view text, std::string_view key);
    static int DigitExcess(std::string_view text, const CellTextMeasure& measure);
    Form& FormOf(std::string_view text, bool& added);

    int widest_ = 0;
    // A text was ruled out by its estimate rather than shaped.
    bool estimated_ = false;
    std::unordered_map<std::string, Form> forms_;
    // The form of the last text: a column's neighbouring cells mostly share one.
    std::string lastKey_;
    Form* lastForm_ = nullptr;
    std::string key_;
};

}  // namespace Ulzo::StudyViews
