#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "ephemeris/Ayanamsa.h"
#include "ephemeris/CellFormat.h"
#include "studies/viewmodels/CellFormatChoices.h"
#include "studies/viewmodels/EnumChoiceFacet.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// The ayanamsa a sidereal study measures from, and how its cells read. It
// keeps no values: it reads and writes the study's own fields, announces
// each change, and runs `edited` after it so the owner marks the study
// edited. The format's enumerated parts are dropdown choices written through
// SetCellFormat. Lives on the UI thread.
class AyanamsaAndFormatSettings final : public QObject {
    Q_OBJECT
    Q_PROPERTY(Vantel::SwissEphemeris::Ayanamsa Ayanamsa READ Ayanamsa WRITE SetAyanamsa NOTIFY AyanamsaChanged)
    Q_PROPERTY(
        Vantel::SwissEphemeris::CellFormat CellFormat READ CellFormat WRITE SetCellFormat NOTIFY CellFormatChanged)

public:
    AyanamsaAndFormatSettings(SwissEphemeris::Ayanamsa& ayanamsa, SwissEphemeris::CellFormat& format,
                              std::function<void()> edited);
    ~AyanamsaAndFormatSettings() override;

    const SwissEphemeris::Ayanamsa& Ayanamsa() const { return ayanamsa_; }
    // What a workspace file may not hold is refused (StoredSettingsRules):
    // an unknown mode, a reference date outside the data files' span, a value
    // beyond ±360°.
    void SetAyanamsa(const SwissEphemeris::Ayanamsa& value);
    const SwissEphemeris::CellFormat& CellFormat() const { return format_; }
    // Decimals are held to 0 to CellFormat::MaxDecimals; an unknown form is refused.
    void SetCellFormat(SwissEphemeris::CellFormat value);
    void SetDecimals(int decimals);

    EnumChoiceFacet<SwissEphemeris::AngleForm>& AngleFormChoice() { return *angleForm_; }
    EnumChoiceFacet<SwissEphemeris::RightAscensionForm>& RightAscensionFormChoice() { return *rightAscensionForm_; }
    EnumChoiceFacet<SwissEphemeris::DistanceUnit>& DistanceUnitChoice() { return *distanceUnit_; }

signals:
    void AyanamsaChanged();
    void CellFormatChanged();

private:
    SwissEphemeris::Ayanamsa& ayanamsa_;
    SwissEphemeris::CellFormat& format_;
    std::function<void()> edited_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::AngleForm>> angleForm_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::RightAscensionForm>> rightAscensionForm_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::DistanceUnit>> distanceUnit_;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
