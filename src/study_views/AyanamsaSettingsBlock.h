#pragma once

#include <memory>
#include <vector>

#include "study_views/StudySettingsBlock.h"

class QLabel;
class QLineEdit;

namespace Ulzo::Controls {
class Dropdown;
class MaskedDatePicker;
}  // namespace Ulzo::Controls

namespace Ulzo::StudyViews {

// The ayanamsa of a study: the library's modes by their own names and
// "User-defined", whose reference date (at 12:00 UT) and value in degrees
// show in a row below it only while it is chosen. It takes part only in sidereal
// studies, and locks while the study does. Rows in the settings panels' form.
class AyanamsaSettingsBlock : public StudySettingsBlock {
    Q_OBJECT
public:
    static constexpr int ReferenceValueWidth = 72;

    explicit AyanamsaSettingsBlock(QWidget* parent = nullptr);
    ~AyanamsaSettingsBlock() override;

    Controls::Dropdown* AyanamsaDropdown() const { return mode_; }
    Controls::MaskedDatePicker* ReferenceDatePicker() const { return referenceDate_; }
    QLineEdit* ReferenceValueTextBox() const { return referenceValue_; }

protected:
    void Bind(ISettings& settings, QObject* scope) override;
    void Unbind() override;
    void ReadStudy() override;

private:
    class ModeItem;
    void CommitReferenceValue();

    std::vector<std::shared_ptr<ModeItem>> items_;
    Controls::Dropdown* mode_;
    Controls::MaskedDatePicker* referenceDate_;
    QLineEdit* referenceValue_;
    QWidget* reference_;
    QLabel* referenceLabel_;
};

}  // namespace Ulzo::StudyViews
