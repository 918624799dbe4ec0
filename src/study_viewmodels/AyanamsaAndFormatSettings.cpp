/*
 * Edits a study's ayanamsa and cell format in place, through references to the study's own fields.
 * Every format change, from a dropdown or from SetDecimals, passes through SetCellFormat, which
 * checks it, stores it, refreshes the dropdowns and then reports the edit. A refused or unchanged
 * value leaves the study untouched and reports nothing.
 */
#include "study_viewmodels/AyanamsaAndFormatSettings.h"

#include <algorithm>

#include "objectmodel/PropertyChange.h"
#include "records/StoredSettingsRules.h"

namespace Ulzo::StudyViewModels {

using namespace Ulzo::EphemerisEngine;

AyanamsaAndFormatSettings::AyanamsaAndFormatSettings(EphemerisEngine::Ayanamsa& ayanamsa,
                                                     EphemerisEngine::CellFormat& format, std::function<void()> edited)
    : ayanamsa_(ayanamsa), format_(format), edited_(std::move(edited)) {
    // Each part writes the whole format, so one change is one edit.
    const auto with = [this](auto part) {
        // The member pointer is captured by value because this writer outlives the call that made
        // it. Copying the current format first keeps the other parts as they are.
        return [this, part](auto value) {
            EphemerisEngine::CellFormat changed = format_;
            changed.*part = value;
            SetCellFormat(changed);
        };
    };
    angleForm_ = std::make_unique<EnumChoiceFacet<AngleForm>>([this] { return format_.Angles; },
                                                              with(&EphemerisEngine::CellFormat::Angles));
    rightAscensionForm_ = std::make_unique<EnumChoiceFacet<RightAscensionForm>>(
        [this] { return format_.RightAscension; }, with(&EphemerisEngine::CellFormat::RightAscension));
    distanceUnit_ = std::make_unique<EnumChoiceFacet<DistanceUnit>>([this] { return format_.Distance; },
                                                                    with(&EphemerisEngine::CellFormat::Distance));
}

AyanamsaAndFormatSettings::~AyanamsaAndFormatSettings() = default;

void AyanamsaAndFormatSettings::SetAyanamsa(const EphemerisEngine::Ayanamsa& value) {
    // What a file may not hold, the window may not set.
    try {
        Ulzo::Records::StoredSettingsRules::CheckAyanamsa("The study has", value);
    } catch (const std::exception&) {
        return;
    }
    // The edit is reported only after the field is written and its signal raised, and not when the
    // value is equal.
    if (ObjectModel::AssignProperty(this, ayanamsa_, value, &AyanamsaAndFormatSettings::AyanamsaChanged) && edited_)
        edited_();
}

void AyanamsaAndFormatSettings::SetCellFormat(EphemerisEngine::CellFormat value) {
    // Clamped before the check, so decimals out of range are adjusted rather than refused: -2
    // becomes 0.
    value.Decimals = std::clamp(value.Decimals, 0, EphemerisEngine::CellFormat::MaxDecimals);
    try {
        Ulzo::Records::StoredSettingsRules::CheckCellFormat("The study has", value);
    } catch (const std::exception&) {
        return;
    }
    if (!ObjectModel::AssignProperty(this, format_, value, &AyanamsaAndFormatSettings::CellFormatChanged)) return;
    // A format set as a whole (a default, a test) reaches the dropdowns too.
    if (angleForm_) angleForm_->Refresh();
    // A facet whose held value is not offered writes a default during its own construction, when
    // its pointer and the later ones are still null. Refresh only reads, so a dropdown's write
    // does not loop back here.
    if (rightAscensionForm_) rightAscensionForm_->Refresh();
    if (distanceUnit_) distanceUnit_->Refresh();
    if (edited_) edited_();
}

// The range is left to SetCellFormat, which clamps it.
void AyanamsaAndFormatSettings::SetDecimals(int decimals) {
    EphemerisEngine::CellFormat changed = format_;
    changed.Decimals = decimals;
    SetCellFormat(changed);
}

}  // namespace Ulzo::StudyViewModels
