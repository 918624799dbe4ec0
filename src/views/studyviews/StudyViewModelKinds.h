#pragma once

#include "library/ObservableObject.h"

namespace Ulzo::Views {

// Whether the object is a view model of one of the three study kinds itself;
// a class derived from one of them is not.
bool IsStudyViewModelOfAKind(const Vantel::Library::ObservableObject& viewModel);

}  // namespace Ulzo::Views
