/*
 * Finds the kind of the view model held in the value and fetches the geometry under that kind's
 * icon key; a check that fails on the way returns the same empty text.
 */
#include "study_kind_views/StudyTypeToGeometryConverter.h"

#include <QCoreApplication>

#include "StudyViewModelKinds.h"
#include "resources/IconGeometries.h"
#include "study_viewmodels/StudyViewModel.h"

namespace Ulzo::StudyKindViews {

QVariant StudyTypeToGeometryConverter::Convert(const QVariant& value, QMetaType, const QVariant&,
                                               const QLocale&) const {
    const QVariant noGeometry = QString();
    if (!QCoreApplication::instance() || !value.canConvert<StudyPtr>()) return noGeometry;
    const auto viewModel = value.value<StudyPtr>();
    // A value that converts can still hold a null pointer, so the pointer is tested before it is
    // dereferenced.
    const auto* kind = viewModel ? KindOfStudyViewModel(*viewModel) : nullptr;
    if (!kind) return noGeometry;
    return QVariant::fromValue<GeometryPtr>(Ulzo::Resources::IconGeometries::Geometry(kind->Texts().IconKey));
}

QVariant StudyTypeToGeometryConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QLocale&) const {
    throw Controls::NotImplementedException("StudyTypeToGeometryConverter converts a study to its icon only.");
}

}  // namespace Ulzo::StudyKindViews
