#pragma once

#include <QMetaType>
#include <memory>

#include "controls/IValueConverter.h"
#include "dialog_services/StreamGeometry.h"

namespace Ulzo::StudyViewModels {
class StudyViewModel;
}

namespace Ulzo::StudyKindViews {

// The icon shape of a study in the studies list: for a view model of one of
// the catalog's study kinds (held as a StudyPtr),
// the application resource of the kind's icon, which is named after its type
// without "ViewModel", followed by "Geometry"
// ("GeocentricEphemeridesStudyGeometry"). Any other value, or no
// running application, gives an empty text, which draws no shape. A missing
// resource throws "Resource with key '…' not found."; one that is no shape,
// "Resource with key '…' is not a StreamGeometry.".
class StudyTypeToGeometryConverter final : public Controls::IValueConverter {
public:
    using GeometryPtr = std::shared_ptr<const DialogServices::StreamGeometry>;
    using StudyPtr = std::shared_ptr<Ulzo::StudyViewModels::StudyViewModel>;

    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

}  // namespace Ulzo::StudyKindViews

Q_DECLARE_METATYPE(Ulzo::StudyKindViews::StudyTypeToGeometryConverter::GeometryPtr)
