#include "views/studyviews/EphemeridesStudyViews.h"

namespace Ulzo::Views {

GeocentricEphemeridesStudyView::GeocentricEphemeridesStudyView(
    const Vantel::Controls::SwissEph::StudyViewServices& services, QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("GeocentricEphemeridesStudyViewControl"),
                            QStringLiteral("GeocentricRecordStats"), "GeocentricEphemeridesDataGridLayout"},
                           services, parent) {}

HeliocentricEphemeridesStudyView::HeliocentricEphemeridesStudyView(
    const Vantel::Controls::SwissEph::StudyViewServices& services, QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("HeliocentricEphemeridesStudyViewControl"),
                            QStringLiteral("HeliocentricRecordStats"), "HeliocentricEphemeridesDataGridLayout"},
                           services, parent) {}

TopocentricEphemeridesStudyView::TopocentricEphemeridesStudyView(
    const Vantel::Controls::SwissEph::StudyViewServices& services, QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("TopocentricEphemeridesStudyViewControl"),
                            QStringLiteral("TopocentricRecordStats"), "TopocentricEphemeridesDataGridLayout"},
                           services, parent) {}

}  // namespace Ulzo::Views
