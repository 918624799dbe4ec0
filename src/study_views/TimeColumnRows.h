#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "records/TimeColumns.h"

class QCheckBox;
class QGridLayout;
class QWidget;

namespace Ulzo::StudyViews {

// A study's optional columns of each record's instant, one box each under a
// "Columns" caption: ΔT in seconds, the Julian day in the study's scale
// and UTC as ISO 8601. They take their place beside Date Time in the grid, the
// exports and the copies.
class TimeColumnRows final : public QObject {
    Q_OBJECT
public:
    // The boxes side by side on one row, where a column of settings is short
    // of height, or each on its own row.
    enum class Arrangement { OneRow, RowEach };

    // Adds the rows from `firstRow` on; the boxes' automation ids start with `namePrefix`.
    TimeColumnRows(QGridLayout& grid, int firstRow, QWidget& panel, const QString& namePrefix = {},
                   Arrangement arrangement = Arrangement::OneRow);

    // A ticked or cleared box writes the whole set through `write`, which
    // lives with `scope`; `read` gives the set as it stands.
    void Bind(std::function<Records::TimeColumns()> read, std::function<void(const Records::TimeColumns&)> write,
              QObject* scope);
    // Shows `columns`; locked boxes take no change.
    void Read(const Records::TimeColumns& columns, bool locked);

    QCheckBox* DeltaTBox() const { return boxes_[0]; }
    QCheckBox* JulianDayBox() const { return boxes_[1]; }
    QCheckBox* UtcBox() const { return boxes_[2]; }

private:
    std::array<QCheckBox*, 3> boxes_{};
};

}  // namespace Ulzo::StudyViews
