#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "study_viewmodels/IAyanamsaAndFormatHost.h"
#include "study_views/SettingsPanelLayout.h"

class QLabel;
class QLineEdit;

namespace Ulzo::Controls {
class Dropdown;
class MaskedDatePicker;
}  // namespace Ulzo::Controls

namespace Ulzo::StudyViews {

// The ayanamsa of a study: the library's modes by their own names and
// "User-defined", whose reference date (at 12:00 UT) and value in degrees
// show in a row below it only while it is chosen, and its value at the
// study's start beside it. It takes part only in sidereal
// studies, and locks while the study does. Rows in the settings panels' form.
class AyanamsaSettingsBlock : public QWidget {
    Q_OBJECT
public:
    // A study's settings, or the defaults new studies take.
    using ISettings = Ulzo::StudyViewModels::IAyanamsaAndFormatHost;

    static constexpr int ReferenceValueWidth = 72;

    // `captionWidth` matches a panel whose captions are wider than the settings panels'.
    explicit AyanamsaSettingsBlock(QWidget* parent = nullptr, int captionWidth = SettingsPanelLayout::CaptionWidth);
    ~AyanamsaSettingsBlock() override;

    void setViewModel(ISettings* settings);

    Controls::Dropdown* AyanamsaDropdown() const { return mode_; }
    Controls::MaskedDatePicker* ReferenceDatePicker() const { return referenceDate_; }
    QLineEdit* ReferenceValueTextBox() const { return referenceValue_; }
    // The ayanamsa's value at the study's start, beside the choice; shown in sidereal studies.
    QLabel* ValueLabel() const { return value_; }

private:
    class ModeItem;
    void ReadStudy();
    void CommitReferenceValue();
    void ReadValue(bool sidereal);

    ISettings* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
    std::vector<std::shared_ptr<ModeItem>> items_;
    Controls::Dropdown* mode_;
    QLabel* value_;
    Controls::MaskedDatePicker* referenceDate_;
    QLineEdit* referenceValue_;
    QWidget* reference_;
    QLabel* referenceLabel_;
};

}  // namespace Ulzo::StudyViews
