#pragma once

#include <QStyledItemDelegate>
#include <string>

namespace Ulzo::StudyKindViews {

// Draws a records grid's date-time cells as the record's local date and time
// in a pattern of its own (the culture's long form in the study views); the
// model's own text stays the general form that copied rows use.
class DateTimeCellDelegate final : public QStyledItemDelegate {
public:
    DateTimeCellDelegate(std::string pattern, QObject* parent);

    // The text of a cell of a records grid's model; empty for no record.
    QString Text(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::string pattern_;
};

}  // namespace Ulzo::StudyKindViews
