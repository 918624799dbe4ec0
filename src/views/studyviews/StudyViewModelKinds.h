#pragma once

#include "library/ObservableObject.h"
#include "shell/models/StudyTypeDescriptor.h"

namespace Ulzo::Views {

// The kind whose view model the object is itself; null for anything else, a
// class derived from a kind's view model included.
const Models::StudyTypeDescriptor* KindOfStudyViewModel(const Vantel::Library::ObservableObject& viewModel);

}  // namespace Ulzo::Views
