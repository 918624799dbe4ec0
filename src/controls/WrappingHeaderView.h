#pragma once

#include <QHeaderView>
#include <vector>

namespace Ulzo::Controls {

// A column header whose texts stand at the bottom of the strip and wrap onto
// further lines where a column is narrower than its text; the strip grows to
// the tallest header. A section needs only its longest word to show whole,
// so that is the width its size hint asks for.
class WrappingHeaderView final : public QHeaderView {
    Q_OBJECT

public:
    explicit WrappingHeaderView(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    void setModel(QAbstractItemModel* model) override;
    // The width a section needs to show its text on one line.
    int UnwrappedSectionWidth(int logicalIndex) const;
    // How many times a section's size has been worked out from its text.
    int SectionSizesMeasured() const { return measured_; }

protected:
    // A section's size, worked out once for its text, font and width: the
    // table asks for every section's size each time any section is resized.
    // A size kept for a logical index is used only while that section still
    // has the text and width it was worked out for, so sections added or
    // taken away before it cannot lend it another's size.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    struct SectionSize {
        QString text;
        int width = -1;
        QSize size;
    };

    QString SectionText(int logicalIndex) const;
    int LabelWidth(int logicalIndex) const;
    QSize MeasureSection(int logicalIndex, const QString& text) const;
    void ForgetSectionSizes() const { sectionSizes_.clear(); }

    mutable std::vector<SectionSize> sectionSizes_;
    mutable int measured_ = 0;
};

}  // namespace Ulzo::Controls
