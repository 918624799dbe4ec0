#pragma once

#include <QHeaderView>

namespace Vantel::Controls::Views {

// A column header whose texts stand at the bottom of the strip and wrap onto
// further lines where a column is narrower than its text; the strip grows to
// the tallest header. A section needs only its longest word to show whole,
// so that is the width its size hint asks for.
class WrappingHeaderView final : public QHeaderView {
    Q_OBJECT

public:
    explicit WrappingHeaderView(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The width a section needs to show its text on one line.
    int UnwrappedSectionWidth(int logicalIndex) const;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    QString SectionText(int logicalIndex) const;
    int LabelWidth(int logicalIndex) const;
};

}  // namespace Vantel::Controls::Views
