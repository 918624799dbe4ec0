/*
 * Gives a records table model an observable collection and hands both to a shared helper that
 * checks the model's row signals against the collection's changes.
 */
#include "studies/views/RecordsTableModel.h"

#include <gtest/gtest.h>

#include "CollectionModelChanges.h"
#include "StudyViewsTestSupport.h"
#include "library/PerformantCollection.h"

using namespace Vantel::Controls::SwissEph;
using Vantel::Library::Collections::PerformantCollection;

TEST(RecordsTableModelTest, EveryChangeOfTheRecordsArrivesAsItsOwnRowSignals) {
    RecordsTableModel model;
    RecordColumnDefinition first;
    first.Identifier = "RecordMetrics[0]";
    model.AppendColumns({first, RecordColumnDefinition::DateTime()});
    const auto records = std::make_shared<PerformantCollection<RecordsTableModel::Record>>();
    model.SetItemsSource(records);

    // Record n falls on January 1 + n with the cell "rn", so 0 gives 1 January and "r0"; n must
    // stay below 31.
    collection_model_changes::ExpectEveryChangeSignalled<RecordsTableModel::Record>(
        model, *records,
        {[](int n) { return StudyViewsTest::RecordAt(2024, 1, 1 + static_cast<unsigned>(n), 0, {"r" + std::to_string(n)}); },
         [](const RecordsTableModel::Record& record) {
             // A string view need not end in a null character, so its length is passed along.
             const std::string_view cell = record.RecordMetrics()[0];
             return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
         }});
}
