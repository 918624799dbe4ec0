/*
 * Compares WidestCellText with an exhaustive answer: ShapedMaximum shapes every text, while
 * WidestOf feeds the same texts one by one to a single accumulator. The measure is either the
 * application's font or a fake with fixed widths that counts its Shape calls. The counts let the
 * tests limit how much shaping is done as well as how far the width may be off.
 */
#include "study_views/WidestCellText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace Ulzo::StudyViews;

namespace {

// The widest of the texts, each shaped.
int ShapedMaximum(const std::vector<std::string>& texts, const CellTextMeasure& measure) {
    int widest = 0;
    for (const auto& text : texts) widest = std::max(widest, measure.Shape(text));
    return widest;
}

int WidestOf(const std::vector<std::string>& texts, const CellTextMeasure& measure) {
    WidestCellText widest;
    for (const auto& text : texts) widest.Add(text, measure);
    return widest.Width();
}

// A font of whole-pixel glyphs whose digits differ in advance and whose
// pairs "1." and "71" kern, counting the texts it shapes.
class ProportionalMeasure final : public CellTextMeasure {
public:
    mutable int shaped = 0;
    int Shape(std::string_view text) const override {
        ++shaped;
        // Kerning depends on neighbours, so it is taken off per pair: "71.0" is 6+4+3+7 = 20, less
        // one for "71" and one for "1.", giving 18, while "70.0" stays at 23.
        int width = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            width += Advance(text[at]);
            if (at + 1 < text.size() && text[at] == '1' && text[at + 1] == '.') width -= 1;
            if (at + 1 < text.size() && text[at] == '7' && text[at + 1] == '1') width -= 1;
        }
        return width;
    }
    bool DigitsAlike() const override { return false; }
    // Measured against '0' with 64 units to each pixel of advance: '1' gives (4-7)*64 = -192 and
    // '4' gives 64.
    int DigitExcess(char digit) const override { return (Advance(digit) - Advance('0')) * 64; }

private:
    static int Advance(char c) {
        static const std::map<char, int> advances{{'1', 4}, {'7', 6}, {'0', 7}, {'3', 8}, {'4', 8}, {'.', 3}, {'-', 4}};
        const auto found = advances.find(c);
        // Unlisted characters are as wide as '0', so digits such as '2' and '5' have no excess.
        return found != advances.end() ? found->second : 7;
    }
};

}  // namespace

TEST(WidestCellText, IsTheWidestShapedTextInTheGridsFont) {
    const FontCellTextMeasure measure(QApplication::font());
    struct Case {
        const char* name;
        std::vector<std::string> texts;
    };
    // The rows defeat simple guesses: "10.00000" and "-9.00000" have equal lengths, the retrograde
    // text differs from a direct one only in its last letter, and three wide letters compete with
    // a longer run of narrow ones.
    const std::vector<Case> cases{
        {"mixed lengths", {"1.5", "123.45678", "-0.5", "12.3"}},
        {"a sign wider than a digit", {"10.00000", "-9.00000", "10.00001"}},
        {"a retrograde mark among direct ones", {"03°Leo27'D", "17°Vir02'D", "03°Leo27'R", "29°Sco59'D"}},
        {"longer in characters, narrower in pixels", {"1111111111", "MMM", "iiiiiiiiiiii"}},
        {"only empty cells", {"", ""}},
    };
    for (const auto& c : cases) {
        const int exact = ShapedMaximum(c.texts, measure);
        const int width = WidestOf(c.texts, measure);
        // A font with proportional digits may leave its width a pixel over, never under.
        if (measure.DigitsAlike()) {
            EXPECT_EQ(width, exact) << c.name;
        }
        EXPECT_GE(width, exact) << c.name;
        EXPECT_LE(width, exact + 1) << c.name;
    }
}

TEST(WidestCellText, GrowsWithAWiderTextAndNeverShrinks) {
    const FontCellTextMeasure measure(QApplication::font());
    WidestCellText widest;
    widest.Add("1.5", measure);
    const int narrow = widest.Width();
    widest.Add("-123.45678", measure);
    EXPECT_GT(widest.Width(), narrow);
    const int wide = widest.Width();
    widest.Add("1.5", measure);
    // Forgetting the forms must not forget the width, so only narrower texts follow and the result
    // has to stay the same.
    widest.ForgetForms();
    widest.Add("2", measure);
    EXPECT_EQ(widest.Width(), wide);
}

TEST(WidestCellText, WithProportionalDigitsShapesFewTextsAndIsNeverShort) {
    ProportionalMeasure measure;
    // A fixed seed yields the same texts on every run, so a failure can be repeated.
    std::mt19937 random(17);
    std::vector<std::string> texts;
    const char* forms[] = {"000.00000", "00.00000", "-0.00000", "0.00000"};
    for (int i = 0; i < 20000; ++i) {
        std::string text = forms[random() % 4];
        // Only zeros are replaced; signs and points stay, so all 20,000 texts fall into four
        // forms.
        for (char& c : text)
            if (c == '0') c = static_cast<char>('0' + random() % 10);
        texts.push_back(std::move(text));
    }
    const int exact = ShapedMaximum(texts, measure);
    // ShapedMaximum has just shaped every text, so the count restarts to cover WidestOf alone.
    measure.shaped = 0;
    const int width = WidestOf(texts, measure);
    EXPECT_GE(width, exact);
    EXPECT_LE(width, exact + 1);
    EXPECT_LT(measure.shaped, 200) << "of 20,000 texts";

    // A text that kerning makes narrower than its digits say is not taken for the widest.
    EXPECT_EQ(WidestOf({"71.0", "70.0"}, measure), measure.Shape("70.0"));
}

TEST(WidestCellText, AFontWhoseDigitsAreAlikeShapesOneTextPerForm) {
    class AlikeMeasure final : public CellTextMeasure {
    public:
        mutable int shaped = 0;
        int Shape(std::string_view text) const override {
            ++shaped;
            // Counts bytes, not characters: "10°Leo27'R" is 11 bytes in UTF-8, so 77 plus 2 makes
            // 79, against 77 with 'D'.
            return static_cast<int>(text.size()) * 7 + (text.find('R') != std::string_view::npos ? 2 : 0);
        }
        bool DigitsAlike() const override { return true; }
        int DigitExcess(char) const override { return 0; }
    } measure;
    WidestCellText widest;
    // Starting at 10 keeps every degree at two digits, from 10 to 39, so the 60 texts differ in
    // form only by their last letter.
    for (int degree = 0; degree < 30; ++degree)
        for (const char* motion : {"D", "R"}) widest.Add(std::to_string(10 + degree) + "°Leo27'" + motion, measure);
    // This check must precede the next one, whose own Shape call raises the count.
    EXPECT_EQ(measure.shaped, 2) << "one direct form, one retrograde";
    EXPECT_EQ(widest.Width(), measure.Shape("10°Leo27'R"));
}
