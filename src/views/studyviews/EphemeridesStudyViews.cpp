#include "views/studyviews/EphemeridesStudyViews.h"

namespace Ulzo::Views {

GeocentricEphemeridesStudyView::GeocentricEphemeridesStudyView(QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("GeocentricEphemeridesStudyViewControl"),
                            QStringLiteral("GeocentricRecordStats"), "GeocentricEphemeridesDataGridLayout"},
                           parent) {}

HeliocentricEphemeridesStudyView::HeliocentricEphemeridesStudyView(QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("HeliocentricEphemeridesStudyViewControl"),
                            QStringLiteral("HeliocentricRecordStats"), "HeliocentricEphemeridesDataGridLayout"},
                           parent) {}

TopocentricEphemeridesStudyView::TopocentricEphemeridesStudyView(QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("TopocentricEphemeridesStudyViewControl"),
                            QStringLiteral("TopocentricRecordStats"), "TopocentricEphemeridesDataGridLayout"},
                           parent) {}

}  // namespace Ulzo::Views
