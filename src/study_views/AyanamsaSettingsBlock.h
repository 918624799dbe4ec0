#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "study_viewmodels/IEphemerisStudySettingsViewModel.h"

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
class AyanamsaSettingsBlock : public QWidget {
    Q_OBJECT
public:
    using ISettings = Ulzo::StudyViewModels::IEphemerisStudySettingsViewModel;

    static constexpr int ReferenceValueWidth = 72;

    explicit AyanamsaSettingsBlock(QWidget* parent = nullptr);
    ~AyanamsaSettingsBlock() override;

    void setViewModel(ISettings* settings);

    Controls::Dropdown* AyanamsaDropdown() const { return mode_; }
    Controls::MaskedDatePicker* ReferenceDatePicker() const { return referenceDate_; }
    QLineEdit* ReferenceValueTextBox() const { return referenceValue_; }

private:
    class ModeItem;
    void ReadStudy();
    void CommitReferenceValue();

    ISettings* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
    std::vector<std::shared_ptr<ModeItem>> items_;
    Controls::Dropdown* mode_;
    Controls::MaskedDatePicker* referenceDate_;
    QLineEdit* referenceValue_;
    QWidget* reference_;
    QLabel* referenceLabel_;
};

}  // namespace Ulzo::StudyViews
