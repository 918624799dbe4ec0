/*
 * Derives the icon key from a study's run-time type by editing its short type name: a name ending
 * in "StudyViewModel" becomes one ending in "StudyGeometry".
 */
#include "Vantel/Ulzo/Views/StudyGeometry.h"

#include "Vantel/Controls/Views/ShortTypeName.h"
#include "Vantel/Ulzo/ViewModels/EphemeridesStudyViewModels.h"

namespace Ulzo::Views {

QString StudyGeometryKey(const Vantel::Controls::Contracts::DataContextPtr& study) {
    using namespace Ulzo::ViewModels;
    const auto* raw = study.get();
    // A null study fails all three casts and leaves here too, so typeid below never dereferences a
    // null pointer.
    if (!dynamic_cast<const GeocentricEphemeridesStudyViewModel*>(raw) &&
        !dynamic_cast<const TopocentricEphemeridesStudyViewModel*>(raw) &&
        !dynamic_cast<const HeliocentricEphemeridesStudyViewModel*>(raw))
        return {};
    QString name = QString::fromStdString(Vantel::Controls::Views::ShortTypeName(typeid(*raw)));
    name.remove(QStringLiteral("ViewModel"));
    return name + QStringLiteral("Geometry");
}

}  // namespace Ulzo::Views
