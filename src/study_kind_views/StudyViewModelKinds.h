#pragma once

#include <QObject>

#include "workspace_models/StudyTypeDescriptor.h"

namespace Ulzo::StudyKindViews {

// The kind whose view model the object is itself; null for anything else, a
// class derived from a kind's view model included.
const WorkspaceModels::StudyTypeDescriptor* KindOfStudyViewModel(const QObject& viewModel);

}  // namespace Ulzo::StudyKindViews
