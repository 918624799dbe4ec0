#pragma once

#include <QString>

#include "Vantel/Controls/Contracts/DataContext.h"

namespace Ulzo::Views {

// The key of the icon shape of a study's kind; empty for anything that is no
// study of the application.
QString StudyGeometryKey(const Vantel::Controls::Contracts::DataContextPtr& study);

}  // namespace Ulzo::Views
