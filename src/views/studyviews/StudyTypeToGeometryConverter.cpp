#include "views/studyviews/StudyTypeToGeometryConverter.h"

#include <QCoreApplication>

#include "StudyViewModelKinds.h"
#include "contracts/DataContext.h"
#include "controls/Views/ShortTypeName.h"
#include "views/resources/IconGeometries.h"

namespace Vantel::AppShell::Views::ValueConverters {

namespace {

std::string GeometryKeyOf(const Library::ObservableObject& viewModel) {
    std::string key = Controls::Views::ShortTypeName(typeid(viewModel));
    constexpr std::string_view removed = "ViewModel";
    for (auto at = key.find(removed); at != std::string::npos; at = key.find(removed, at))
        key.erase(at, removed.size());
    return key + "Geometry";
}

}  // namespace

QVariant StudyTypeToGeometryConverter::Convert(const QVariant& value, QMetaType, const QVariant&,
                                               const QLocale&) const {
    const QVariant noGeometry = QString();
    if (!QCoreApplication::instance() || !value.canConvert<Controls::Contracts::DataContextPtr>()) return noGeometry;
    const auto viewModel = value.value<Controls::Contracts::DataContextPtr>();
    if (!viewModel || !Ulzo::Views::IsStudyViewModelOfAKind(*viewModel)) return noGeometry;
    return QVariant::fromValue<GeometryPtr>(Ulzo::Resources::IconGeometries::Geometry(GeometryKeyOf(*viewModel)));
}

QVariant StudyTypeToGeometryConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QLocale&) const {
    throw Controls::ValueConverters::NotImplementedException(
        "StudyTypeToGeometryConverter converts a study to its icon only.");
}

}  // namespace Vantel::AppShell::Views::ValueConverters
