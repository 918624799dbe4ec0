/*
 * Moves a block of settings rows from one study to another: the old connections go first, then the
 * new ones are made, and a first read fills the rows.
 */
#include "study_views/StudySettingsBlock.h"

namespace Ulzo::StudyViews {

void StudySettingsBlock::setViewModel(ISettings* settings) {
    if (settings == settings_) return;
    delete bindingScope_;
    // Settings() still returns the old study here, so an override can let go of it.
    Unbind();
    settings_ = settings;
    if (!settings_) return;

    bindingScope_ = new QObject(this);
    Bind(*settings_, bindingScope_);
    connect(&settings_->Notifier(), &Ulzo::StudyViewModels::ChangeNotifier::Changed, bindingScope_,
            [this] { ReadStudy(); });
    ReadStudy();
}

}  // namespace Ulzo::StudyViews
