/*
 * Checks that assigning a property through the helper stores the value, emits the signal and
 * returns true only if the value differs.
 */
#include "objectmodel/PropertyChange.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QSignalSpy>
#include <QString>

namespace {

class Named : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name NOTIFY NameChanged)
public:
    QString Name() const { return name_; }
    bool SetName(const QString& value) {
        return Ulzo::ObjectModel::AssignProperty(this, name_, value, &Named::NameChanged);
    }
signals:
    void NameChanged();

private:
    QString name_;
};

TEST(PropertyChange, OnlyARealChangeAssignsAndSignals) {
    Named named;
    QSignalSpy changed(&named, &Named::NameChanged);
    EXPECT_TRUE(named.SetName("Mars"));
    EXPECT_FALSE(named.SetName("Mars"));
    EXPECT_TRUE(named.SetName(""));
    // "Mars" and the change to an empty name signal once each; the repeated "Mars" does not.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(named.property("Name").toString(), "");
}

}  // namespace

#include "PropertyChange_test.moc"
