/*
 * Checks that the list model turns changes of its studies into matching row signals. The model
 * watches both the collection and the studies in it, so the tests change either one and read the
 * resulting signals from a log. Take also empties that log, so a later check sees only what
 * happened since.
 */
#include "views/mainwindow/StudiesListModel.h"

#include <gtest/gtest.h>

#include "CollectionModelChanges.h"
#include "library/PerformantCollection.h"
#include "records/Studies.h"

using Ulzo::Views::StudiesListModel;
using Vantel::Library::Collections::PerformantCollection;
using StudyPtr = StudiesListModel::StudyPtr;

namespace {

StudyPtr Study(int n) {
    auto study = std::make_shared<Vantel::Controls::SwissEph::ViewModels::StudyViewModel>(
        std::make_shared<Vantel::RecordGenerators::Studies::Study>());
    study->SetName("Study " + std::to_string(n));
    return study;
}

}  // namespace

TEST(StudiesListModelTest, EveryChangeOfTheStudiesArrivesAsItsOwnRowSignals) {
    StudiesListModel model(nullptr);
    auto studies = std::make_shared<PerformantCollection<StudyPtr>>();
    model.SetSource(studies);
    // The helper makes studies through the first function and reads the text expected in a row
    // through the second.
    collection_model_changes::ExpectEveryChangeSignalled<StudyPtr>(
        model, *studies, {Study, [](const StudyPtr& study) { return QString::fromStdString(study->Name()); }});
}

TEST(StudiesListModelTest, ARenameRedrawsItsRowOnlyAndAStudyThatLeftIsNoLongerHeard) {
    StudiesListModel model(nullptr);
    auto studies = std::make_shared<PerformantCollection<StudyPtr>>();
    studies->AddRange(std::vector<StudyPtr>{Study(0), Study(1)});
    model.SetSource(studies);
    // Attached after SetSource, so the log starts with the rename.
    collection_model_changes::SignalLog log(model);

    (*studies)[1]->SetName("Renamed");
    // Row 1 alone, from first to last; a redraw of the whole list would read differently.
    EXPECT_EQ(log.Take(), std::vector<std::string>{"changed 1-1"});
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toString(), QStringLiteral("Renamed"));

    // This pointer keeps the study alive after its removal, so that it can still be renamed.
    const StudyPtr removed = (*studies)[0];
    studies->RemoveAt(0);
    // Drops the signals of the removal itself.
    log.Take();
    removed->SetName("Gone");
    EXPECT_TRUE(log.Take().empty());

    model.SetSource(nullptr);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"reset"});
    (*studies)[0]->SetName("Unshown");
    EXPECT_TRUE(log.Take().empty()) << "a model that shows nothing hears no study";
}
