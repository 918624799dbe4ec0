/*
 * Replaces the text painted in a date-time cell with the record's time in the delegate's own
 * pattern; the record is found by row and the culture is asked for at each call.
 */
#include "study_kind_views/DateTimeCellDelegate.h"

#include "core/Culture.h"
#include "records/RecordRowFormatter.h"
#include "study_viewmodels/RecordsTableModel.h"

namespace Ulzo::StudyKindViews {

DateTimeCellDelegate::DateTimeCellDelegate(std::string pattern, QObject* parent)
    : QStyledItemDelegate(parent), pattern_(std::move(pattern)) {}

QString DateTimeCellDelegate::Text(const QModelIndex& index) const {
    // A proxy model gives null here, so the view must show the records model directly for the
    // pattern to apply.
    const auto* records = qobject_cast<const Ulzo::StudyViewModels::RecordsTableModel*>(index.model());
    const auto* record = records ? records->RecordAt(index.row()) : nullptr;
    if (!record) return {};
    return QString::fromStdString(Ulzo::Records::RecordRowFormatter::FormatDateTime(record->DateTime(), pattern_,
                                                                                    *Ulzo::Core::Culture::Current()));
}

void DateTimeCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // With no record the text read by the base class stays.
    if (const QString text = Text(index); !text.isEmpty()) option->text = text;
}

}  // namespace Ulzo::StudyKindViews
