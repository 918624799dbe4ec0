#pragma once

#include <QPointer>
#include <QWidget>

#include "study_viewmodels/IEphemerisStudySettingsViewModel.h"

class QLabel;

namespace Ulzo::StudyViews {

// The line under the date range that says what a run covers before it runs:
// how many records it will make, and that the end date is not among them.
class RunSpanNote : public QWidget {
    Q_OBJECT
public:
    using ISettings = Ulzo::StudyViewModels::IEphemerisStudySettingsViewModel;

    explicit RunSpanNote(QWidget* parent = nullptr);
    ~RunSpanNote() override;

    void setViewModel(ISettings* settings);
    QLabel* NoteLabel() const { return note_; }

private:
    void ReadCount();

    ISettings* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
    QLabel* note_;
};

}  // namespace Ulzo::StudyViews
