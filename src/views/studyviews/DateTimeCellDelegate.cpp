/*
 * Shows a record's date and time in the delegate's own pattern and the current culture, in place
 * of the text the model supplies.
 */
#include "views/studyviews/DateTimeCellDelegate.h"

#include "studies/viewmodels/RecordsTableModel.h"
#include "core/Culture.h"
#include "records/RecordRowFormatter.h"

namespace Ulzo::Views {

DateTimeCellDelegate::DateTimeCellDelegate(std::string pattern, QObject* parent)
    : QStyledItemDelegate(parent), pattern_(std::move(pattern)) {}

QString DateTimeCellDelegate::Text(const QModelIndex& index) const {
    // An index from another model, such as a proxy, fails this cast; the cell then keeps the
    // model's text.
    const auto* records = qobject_cast<const Vantel::Controls::SwissEph::RecordsTableModel*>(index.model());
    const auto* record = records ? records->RecordAt(index.row()) : nullptr;
    if (!record) return {};
    return QString::fromStdString(Vantel::RecordGenerators::Records::RecordRowFormatter::FormatDateTime(
        record->DateTime(), pattern_, *Vantel::Culture::Current()));
}

void DateTimeCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base call fills in the text, so it has to come before the replacement.
    QStyledItemDelegate::initStyleOption(option, index);
    if (const QString text = Text(index); !text.isEmpty()) option->text = text;
}

}  // namespace Ulzo::Views
