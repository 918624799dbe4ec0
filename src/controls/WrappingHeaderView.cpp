#include "controls/WrappingHeaderView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionHeader>
#include <algorithm>
#include <climits>

namespace Ulzo::Controls {

namespace {

constexpr Qt::Alignment Wrapping = Qt::Alignment(Qt::AlignBottom) | Qt::Alignment(Qt::TextWordWrap);

}  // namespace

WrappingHeaderView::WrappingHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setDefaultAlignment(Qt::Alignment(Qt::AlignLeft) | Wrapping);
    // As a table's own header: a press on a section reaches the table.
    setSectionsClickable(true);
    // A narrower or wider column changes how many lines its text takes.
    connect(this, &QHeaderView::sectionResized, this, [this] {
        updateGeometry();
        emit geometriesChanged();
    });
}

void WrappingHeaderView::setModel(QAbstractItemModel* model) {
    ForgetSectionSizes();
    QHeaderView::setModel(model);
}

void WrappingHeaderView::changeEvent(QEvent* event) {
    // A theme comes as a new style sheet, which may change the font or the padding.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) ForgetSectionSizes();
    QHeaderView::changeEvent(event);
}

QString WrappingHeaderView::SectionText(int logicalIndex) const {
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

// The width that the style leaves the text of a section at its present size.
int WrappingHeaderView::LabelWidth(int logicalIndex) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = QRect(0, 0, sectionSize(logicalIndex), std::max(height(), 1));
    return style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
}

QSize WrappingHeaderView::sectionSizeFromContents(int logicalIndex) const {
    const QString text = SectionText(logicalIndex);
    const int width = sectionSize(logicalIndex);
    if (logicalIndex < 0) return MeasureSection(logicalIndex, text);
    const auto at = static_cast<std::size_t>(logicalIndex);
    if (at >= sectionSizes_.size()) sectionSizes_.resize(at + 1);
    SectionSize& known = sectionSizes_[at];
    if (known.width != width || known.text != text) known = {text, width, MeasureSection(logicalIndex, text)};
    return known.size;
}

QSize WrappingHeaderView::MeasureSection(int logicalIndex, const QString& text) const {
    ++measured_;
    const QSize single = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (text.isEmpty()) return single;
    const QFontMetrics metrics = fontMetrics();
    // What surrounds the text: padding, frame, and any indicator.
    const int surround = std::max(0, single.width() - metrics.horizontalAdvance(text));
    int longestWord = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
    const int room = sectionSize(logicalIndex) > 0 ? LabelWidth(logicalIndex) : INT_MAX / 2;
    const int lines =
        metrics.boundingRect(QRect(0, 0, std::max(room, longestWord), INT_MAX / 2), Qt::TextWordWrap, text).height();
    return {surround + longestWord, single.height() + std::max(0, lines - metrics.height())};
}

int WrappingHeaderView::UnwrappedSectionWidth(int logicalIndex) const {
    return QHeaderView::sectionSizeFromContents(logicalIndex).width();
}

QSize WrappingHeaderView::sizeHint() const {
    QSize hint = QHeaderView::sizeHint();
    for (int section = 0; section < count(); ++section)
        if (!isSectionHidden(section))
            hint.setHeight(std::max(hint.height(), sectionSizeFromContents(section).height()));
    return hint;
}

void WrappingHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // Every text stands at the bottom, whatever alignment its column asks for across.
    option->textAlignment = (option->textAlignment & Qt::AlignHorizontal_Mask) | Wrapping;
}

}  // namespace Ulzo::Controls
