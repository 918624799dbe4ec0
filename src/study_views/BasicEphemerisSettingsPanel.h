#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "study_viewmodels/IEphemerisStudySettingsViewModel.h"

class QLabel;

namespace Ulzo::Controls {
class Dropdown;
}
namespace Ulzo::Controls {
class PresetsFlyoutMenu;
}

namespace Ulzo::StudyViews {

class AyanamsaSettingsBlock;
class CellFormatSettingsBlock;

// Location, zodiac system, coordinate origin and reference plane of a study,
// with the ephemeris presets menu, then its ayanamsa and cell format. Every editor locks while the study does.
class BasicEphemerisSettingsPanel : public QWidget {
    Q_OBJECT
public:
    using ISettings = Ulzo::StudyViewModels::IEphemerisStudySettingsViewModel;

    explicit BasicEphemerisSettingsPanel(QWidget* parent = nullptr);
    ~BasicEphemerisSettingsPanel() override;

    void setViewModel(ISettings* settings);
    ISettings* viewModel() const { return settings_; }

    Controls::Dropdown* LocationDropdown() const { return location_; }
    Controls::PresetsFlyoutMenu* EphemerisPresetsFlyoutMenu() const { return presets_; }
    Controls::Dropdown* ZodiacDropdown() const { return zodiac_; }
    Controls::Dropdown* CoordinateOriginDropdown() const { return origin_; }
    Controls::Dropdown* ReferencePlaneDropdown() const { return plane_; }
    QLabel* CoordinateOriginLabel() const { return originLabel_; }
    AyanamsaSettingsBlock* AyanamsaSettings() const { return ayanamsa_; }
    CellFormatSettingsBlock* CellFormatSettings() const { return cellFormat_; }

private:
    class LocationItem;
    void ReadLocations();
    void ReadStudy();
    // The shared places, led by the study's own place when the list does not
    // hold it, so the study's place can always be chosen again. Returns the
    // item that shows the study's place.
    std::shared_ptr<LocationItem> OfferLocations(bool listChanged);

    ISettings* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
    bool readingStudy_ = false;
    // One item per shared location, so the selection keeps its identity when
    // the list is read again.
    std::map<const EphemerisEngine::Location*, std::shared_ptr<LocationItem>> locationItems_;
    std::vector<std::shared_ptr<LocationItem>> sharedItems_;
    std::shared_ptr<LocationItem> ownItem_;
    Controls::Dropdown* location_;
    Controls::PresetsFlyoutMenu* presets_;
    Controls::Dropdown* zodiac_;
    Controls::Dropdown* origin_;
    Controls::Dropdown* plane_;
    QLabel* originLabel_;
    AyanamsaSettingsBlock* ayanamsa_;
    CellFormatSettingsBlock* cellFormat_;
};

}  // namespace Ulzo::StudyViews
