#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "controls/EntryControlsFwd.h"

namespace Ulzo::EphemerisEngine {
class Location;
}
namespace Ulzo::AppViewModels {
class DefaultSettingsViewModel;
}
namespace Ulzo::StudyViews {
class AyanamsaSettingsBlock;
class CellFormatSettingsBlock;
class TimeColumnRows;
}  // namespace Ulzo::StudyViews

class QCheckBox;

namespace Ulzo::StudyKindViews {

// One side of the default-settings editor: a title and the defaults of a new
// study (location, zodiac system, reference plane, start date, start time,
// end date, interval, time unit, time scale, keeping the clock time, the
// ayanamsa, the cell format and the time columns), each under a caption in a
// 100-pixel column; the ayanamsa and format fields are the study panel's own. Every control is named after its setting
// with the side's prefix
// ("App" or "Ws"). Edits go straight to the side's view model.
class DefaultSettingsPanel final : public QWidget {
    Q_OBJECT
public:
    DefaultSettingsPanel(const QString& title, const QString& namePrefix, QWidget* parent = nullptr);
    ~DefaultSettingsPanel() override;

    void setViewModel(AppViewModels::DefaultSettingsViewModel* settings);

    Ulzo::Controls::Dropdown* LocationDropdown = nullptr;
    Ulzo::Controls::Dropdown* ZodiacDropdown = nullptr;
    Ulzo::Controls::Dropdown* ReferencePlaneDropdown = nullptr;
    Ulzo::Controls::MaskedDatePicker* StartDatePicker = nullptr;
    Ulzo::Controls::MaskedTimePicker* StartTimePicker = nullptr;
    Ulzo::Controls::MaskedDatePicker* EndDatePicker = nullptr;
    Ulzo::Controls::PositiveIntegerTextBox* IntervalTextBox = nullptr;
    Ulzo::Controls::Dropdown* TimeUnitDropdown = nullptr;
    Ulzo::Controls::Dropdown* TimeScaleDropdown = nullptr;
    QCheckBox* KeepClockTimeBox = nullptr;
    Ulzo::StudyViews::AyanamsaSettingsBlock* AyanamsaSettings = nullptr;
    Ulzo::StudyViews::CellFormatSettingsBlock* CellFormatSettings = nullptr;
    Ulzo::StudyViews::TimeColumnRows* TimeColumns = nullptr;

private:
    class LocationItem;
    void ReadLocations();
    void ReadSettings();

    AppViewModels::DefaultSettingsViewModel* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
    bool readingSettings_ = false;
    // One item per shared location, so a selection keeps its identity when
    // the list is read again.
    std::map<const Ulzo::EphemerisEngine::Location*, std::shared_ptr<LocationItem>> locationItems_;
};

}  // namespace Ulzo::StudyKindViews
