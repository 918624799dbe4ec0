#pragma once

#include <QPointer>
#include <QWidget>

#include "study_viewmodels/IEphemerisStudySettingsViewModel.h"

namespace Ulzo::StudyViews {

// A block of rows of the settings panels over a study's settings. Its
// connections live on a scope object replaced when the block is given another
// study, and it reads the study again whenever the settings announce a change
// through their notifier, besides what it binds itself.
class StudySettingsBlock : public QWidget {
    Q_OBJECT
public:
    using ISettings = Ulzo::StudyViewModels::IEphemerisStudySettingsViewModel;

    void setViewModel(ISettings* settings);

protected:
    explicit StudySettingsBlock(QWidget* parent) : QWidget(parent) {}

    ISettings* Settings() const { return settings_; }

    // Connects what the block follows of `settings` on `scope`; the notifier
    // and a first read come after.
    virtual void Bind(ISettings& settings, QObject* scope) = 0;
    // Lets go of what is not bound on the scope, before another study comes.
    virtual void Unbind() {}
    virtual void ReadStudy() = 0;

private:
    ISettings* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
};

}  // namespace Ulzo::StudyViews
