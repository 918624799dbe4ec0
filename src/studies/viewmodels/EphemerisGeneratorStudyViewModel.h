#pragma once

// The study view model under the name of a layer that is one of its parts now.
#include "studies/viewmodels/EphemeridesStudyViewModelBase.h"
