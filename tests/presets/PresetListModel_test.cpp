/*
 * Checks that PresetListModel tells its views about both kinds of change: to the list, such as
 * adding or replacing a row, and to a preset that a row holds. The model is watched through its
 * signals: Qt's model tester checks their consistency all the time, and a spy records each
 * dataChanged for the tests to inspect.
 */
#include "presets/PresetListModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "PresetsTestSupport.h"

using namespace PresetsTest;
using Ulzo::Presets::PresetListModel;
using Ulzo::Presets::PresetListModelBase;

namespace {

using Roles = QList<int>;

class PresetListModelTest : public testing::Test {
protected:
    QString NameAt(int row) const { return model.index(row).data().toString(); }
    // The roles of each dataChanged so far, one entry per signal.
    std::vector<Roles> ChangedRoles() const {
        // Argument 2 of dataChanged is the list of roles, after the first and last index.
        std::vector<Roles> roles;
        for (const auto& signal : changed) roles.push_back(signal.at(2).value<Roles>());
        return roles;
    }

    // Declared first, since the tester and the spy take its address and must be destroyed before
    // it.
    PresetListModel<EphemerisPreset> model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy changed{&model, &QAbstractItemModel::dataChanged};
};

}  // namespace

TEST_F(PresetListModelTest, RowsShowTheNameTheDefaultFlagAndThePresetThroughEveryKindOfChange) {
    const auto home = Ephemeris("Home");
    model.Add(home);
    model.Add(Ephemeris("Work"));
    model.Add(Ephemeris("Away"));
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(NameAt(1), "Work");
    EXPECT_EQ(model.index(0).data(PresetListModelBase::NameRole).toString(), "Home");
    EXPECT_FALSE(model.index(0).data(PresetListModelBase::IsDefaultRole).toBool());
    // The role hands out the same object, not a copy.
    EXPECT_EQ(model.index(0).data(PresetListModelBase::PresetRole).value<PresetListModelBase::PresetPtr>(), home);

    model.SetAt(1, Ephemeris("Office"));
    EXPECT_EQ(NameAt(1), "Office");
    // The spy has listened from the start, so a count of one also shows that the three additions
    // sent no dataChanged.
    ASSERT_EQ(changed.count(), 1) << "a replacement is a change of its row";
    model.RemoveAt(0);
    EXPECT_EQ(NameAt(0), "Office");
    model.Assign({Ephemeris("B"), Ephemeris("A")});
    EXPECT_EQ(NameAt(1), "A");
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(PresetListModelTest, APresetsEditIsAChangeOfItsRowsForTheRolesItConcerns) {
    const auto home = Ephemeris("Home");
    const auto work = Ephemeris("Work");
    // One preset in rows 0 and 2, so a single edit has to reach two rows.
    model.Assign({home, work, home});

    work->SetName("Office");
    home->SetIsDefault(true);
    const std::vector<Roles> expected{{Qt::DisplayRole, PresetListModelBase::NameRole},
                                      {PresetListModelBase::IsDefaultRole},
                                      {PresetListModelBase::IsDefaultRole}};
    // One signal comes from the new name in row 1 and two from the flag, one for each row of the
    // preset.
    EXPECT_EQ(ChangedRoles(), expected) << "a preset held twice changes both its rows";
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_TRUE(model.index(2).data(PresetListModelBase::IsDefaultRole).toBool());

    // The rows are now work and home. Removing one of two holders must not stop the listening for
    // the other: three signals so far, and the new name adds the fourth.
    model.RemoveAt(0);
    home->SetName("Still listed");
    EXPECT_EQ(changed.count(), 4) << "its other row still holds it";
    model.RemoveAt(1);
    changed.clear();
    home->SetName("Gone");
    work->SetIsDefault(true);
    ASSERT_EQ(changed.count(), 1) << "a preset no row holds is not heard";
    // Work moved up to row 0, and its signal names the current row, not the one it was added at.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 0);
}
