/*
 * Turns the study view model in a variant into the icon geometry of its study kind, one way only.
 * KindOfStudyViewModel finds the kind, whose icon key picks the geometry; a value without a kind
 * gives an empty string variant rather than an error.
 */
#include "views/studyviews/StudyTypeToGeometryConverter.h"

#include <QCoreApplication>

#include "StudyViewModelKinds.h"
#include "studies/viewmodels/StudyViewModel.h"
#include "views/resources/IconGeometries.h"

namespace Vantel::AppShell::Views::ValueConverters {

QVariant StudyTypeToGeometryConverter::Convert(const QVariant& value, QMetaType, const QVariant&,
                                               const QLocale&) const {
    const QVariant noGeometry = QString();
    if (!QCoreApplication::instance() || !value.canConvert<StudyPtr>()) return noGeometry;
    const auto viewModel = value.value<StudyPtr>();
    // The variant may hold a null StudyPtr, so the pointer is tested before it is dereferenced.
    const auto* kind = viewModel ? Ulzo::Views::KindOfStudyViewModel(*viewModel) : nullptr;
    if (!kind) return noGeometry;
    return QVariant::fromValue<GeometryPtr>(Ulzo::Resources::IconGeometries::Geometry(kind->Texts().IconKey));
}

QVariant StudyTypeToGeometryConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QLocale&) const {
    throw Controls::ValueConverters::NotImplementedException(
        "StudyTypeToGeometryConverter converts a study to its icon only.");
}

}  // namespace Vantel::AppShell::Views::ValueConverters
