#pragma once

#include "views/studyviews/EphemeridesStudyView.h"

namespace Ulzo::Views {

// The view of a GeocentricEphemeridesStudyViewModel.
class GeocentricEphemeridesStudyView final : public EphemeridesStudyView {
    Q_OBJECT
public:
    explicit GeocentricEphemeridesStudyView(const Vantel::Controls::SwissEph::StudyViewServices& services,
                                            QWidget* parent = nullptr);
};

// The view of a HeliocentricEphemeridesStudyViewModel.
class HeliocentricEphemeridesStudyView final : public EphemeridesStudyView {
    Q_OBJECT
public:
    explicit HeliocentricEphemeridesStudyView(const Vantel::Controls::SwissEph::StudyViewServices& services,
                                            QWidget* parent = nullptr);
};

// The view of a TopocentricEphemeridesStudyViewModel.
class TopocentricEphemeridesStudyView final : public EphemeridesStudyView {
    Q_OBJECT
public:
    explicit TopocentricEphemeridesStudyView(const Vantel::Controls::SwissEph::StudyViewServices& services,
                                            QWidget* parent = nullptr);
};

}  // namespace Ulzo::Views
