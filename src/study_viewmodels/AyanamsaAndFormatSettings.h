#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "ephemeris/Ayanamsa.h"
#include "ephemeris/CellFormat.h"
#include "study_viewmodels/CellFormatChoices.h"
#include "study_viewmodels/EnumChoiceFacet.h"

namespace Ulzo::StudyViewModels {

// The ayanamsa a sidereal study measures from, and how its cells read. It
// keeps no values: it reads and writes the study's own fields, announces
// each change, and runs `edited` after it so the owner marks the study
// edited. The format's enumerated parts are dropdown choices written through
// SetCellFormat. Lives on the UI thread.
class AyanamsaAndFormatSettings final : public QObject {
    Q_OBJECT
    Q_PROPERTY(Ulzo::EphemerisEngine::Ayanamsa Ayanamsa READ Ayanamsa WRITE SetAyanamsa NOTIFY AyanamsaChanged)
    Q_PROPERTY(
        Ulzo::EphemerisEngine::CellFormat CellFormat READ CellFormat WRITE SetCellFormat NOTIFY CellFormatChanged)

public:
    AyanamsaAndFormatSettings(EphemerisEngine::Ayanamsa& ayanamsa, EphemerisEngine::CellFormat& format,
                              std::function<void()> edited);
    ~AyanamsaAndFormatSettings() override;

    const EphemerisEngine::Ayanamsa& Ayanamsa() const { return ayanamsa_; }
    // What a workspace file may not hold is refused (StoredSettingsRules):
    // an unknown mode, a reference date outside the data files' span, a value
    // beyond ±360°.
    void SetAyanamsa(const EphemerisEngine::Ayanamsa& value);
    const EphemerisEngine::CellFormat& CellFormat() const { return format_; }
    // Decimals are held to 0 to CellFormat::MaxDecimals; an unknown form is refused.
    void SetCellFormat(EphemerisEngine::CellFormat value);
    void SetDecimals(int decimals);

    EnumChoiceFacet<EphemerisEngine::AngleForm>& AngleFormChoice() { return *angleForm_; }
    EnumChoiceFacet<EphemerisEngine::RightAscensionForm>& RightAscensionFormChoice() { return *rightAscensionForm_; }
    EnumChoiceFacet<EphemerisEngine::DistanceUnit>& DistanceUnitChoice() { return *distanceUnit_; }

signals:
    void AyanamsaChanged();
    void CellFormatChanged();

private:
    EphemerisEngine::Ayanamsa& ayanamsa_;
    EphemerisEngine::CellFormat& format_;
    std::function<void()> edited_;
    std::unique_ptr<EnumChoiceFacet<EphemerisEngine::AngleForm>> angleForm_;
    std::unique_ptr<EnumChoiceFacet<EphemerisEngine::RightAscensionForm>> rightAscensionForm_;
    std::unique_ptr<EnumChoiceFacet<EphemerisEngine::DistanceUnit>> distanceUnit_;
};

}  // namespace Ulzo::StudyViewModels
