#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>


namespace Vantel::Controls::Input {
class Dropdown;
class MaskedDatePicker;
class MaskedTimePicker;
class PositiveIntegerTextBox;
}  // namespace Vantel::Controls::Input
namespace Vantel::SwissEphemeris {
class Location;
}
namespace Ulzo::ViewModels {
class DefaultSettingsViewModel;
}

namespace Ulzo::Views {

// One side of the default-settings editor: a title and the eight defaults of
// a new study (location, zodiac system, reference plane, start date, start
// time, end date, interval, time unit), each under a caption in a 100-pixel
// column. Every control is named after its setting with the side's prefix
// ("App" or "Ws"). Edits go straight to the side's view model.
class DefaultSettingsPanel final : public QWidget {
    Q_OBJECT
public:
    DefaultSettingsPanel(const QString& title, const QString& namePrefix, QWidget* parent = nullptr);
    ~DefaultSettingsPanel() override;

    void setViewModel(ViewModels::DefaultSettingsViewModel* settings);

    Vantel::Controls::Input::Dropdown* LocationDropdown = nullptr;
    Vantel::Controls::Input::Dropdown* ZodiacDropdown = nullptr;
    Vantel::Controls::Input::Dropdown* ReferencePlaneDropdown = nullptr;
    Vantel::Controls::Input::MaskedDatePicker* StartDatePicker = nullptr;
    Vantel::Controls::Input::MaskedTimePicker* StartTimePicker = nullptr;
    Vantel::Controls::Input::MaskedDatePicker* EndDatePicker = nullptr;
    Vantel::Controls::Input::PositiveIntegerTextBox* IntervalTextBox = nullptr;
    Vantel::Controls::Input::Dropdown* TimeUnitDropdown = nullptr;

private:
    class LocationItem;
    void ReadLocations();
    void ReadSettings();

    ViewModels::DefaultSettingsViewModel* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
    bool readingSettings_ = false;
    // One item per shared location, so a selection keeps its identity when
    // the list is read again.
    std::map<const Vantel::SwissEphemeris::Location*, std::shared_ptr<LocationItem>> locationItems_;
};

}  // namespace Ulzo::Views
