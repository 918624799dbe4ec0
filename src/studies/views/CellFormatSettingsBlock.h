#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "studies/viewmodels/IEphemerisStudySettingsViewModel.h"

class QLabel;

namespace Vantel::Controls::Input {
class Dropdown;
}

namespace Vantel::Controls::SwissEph {

// How a study's cells read: the form of angles with the decimal places, the
// form of right ascension (its row shows on the equatorial plane alone) and
// the distance unit. Each field states the one rule every form follows:
// values are cut, never rounded. Locks while the study does. Rows in the
// settings panels' form.
class CellFormatSettingsBlock : public QWidget {
    Q_OBJECT
public:
    using ISettings = ViewModels::IEphemerisStudySettingsViewModel;

    // What every format field says of the digits it shows.
    static const QString CutRule;
    static constexpr int DecimalsWidth = 92;

    explicit CellFormatSettingsBlock(QWidget* parent = nullptr);
    ~CellFormatSettingsBlock() override;

    void setViewModel(ISettings* settings);

    Input::Dropdown* DecimalsDropdown() const { return decimals_; }
    Input::Dropdown* AngleFormDropdown() const { return angles_; }
    Input::Dropdown* RightAscensionFormDropdown() const { return rightAscension_; }
    Input::Dropdown* DistanceUnitDropdown() const { return distance_; }

private:
    class DecimalsItem;
    void ReadStudy();

    ISettings* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
    std::vector<std::shared_ptr<DecimalsItem>> decimalItems_;
    Input::Dropdown* decimals_;
    Input::Dropdown* angles_;
    Input::Dropdown* rightAscension_;
    Input::Dropdown* distance_;
    QLabel* rightAscensionLabel_;
};

}  // namespace Vantel::Controls::SwissEph
