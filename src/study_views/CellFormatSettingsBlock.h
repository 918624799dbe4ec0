#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "study_viewmodels/IAyanamsaAndFormatHost.h"
#include "study_views/SettingsPanelLayout.h"

class QLabel;

namespace Ulzo::Controls {
class Dropdown;
}

namespace Ulzo::StudyViews {

// How a study's cells read: the form of angles with the decimal places, the
// form of right ascension (its row shows on the equatorial plane alone) and
// the distance unit. Each field states the one rule every form follows:
// values are cut, never rounded. Locks while the study does. Rows in the
// settings panels' form.
class CellFormatSettingsBlock : public QWidget {
    Q_OBJECT
public:
    // A study's settings, or the defaults new studies take.
    using ISettings = Ulzo::StudyViewModels::IAyanamsaAndFormatHost;

    // What every format field says of the digits it shows.
    static const QString CutRule;
    static constexpr int DecimalsWidth = 92;

    // `captionWidth` matches a panel whose captions are wider than the settings panels'.
    explicit CellFormatSettingsBlock(QWidget* parent = nullptr, int captionWidth = SettingsPanelLayout::CaptionWidth);
    ~CellFormatSettingsBlock() override;

    void setViewModel(ISettings* settings);

    Controls::Dropdown* DecimalsDropdown() const { return decimals_; }
    Controls::Dropdown* AngleFormDropdown() const { return angles_; }
    Controls::Dropdown* RightAscensionFormDropdown() const { return rightAscension_; }
    Controls::Dropdown* DistanceUnitDropdown() const { return distance_; }

private:
    class DecimalsItem;
    void ReadStudy();

    ISettings* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
    std::vector<std::shared_ptr<DecimalsItem>> decimalItems_;
    Controls::Dropdown* decimals_;
    Controls::Dropdown* angles_;
    Controls::Dropdown* rightAscension_;
    Controls::Dropdown* distance_;
    QLabel* rightAscensionLabel_;
};

}  // namespace Ulzo::StudyViews
