#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "records/Studies.h"
#include "workspace_models/DefaultSettingsModel.h"

class QWidget;

namespace Ulzo::StudyViews {
struct StudyViewServices;
}

namespace Ulzo::StudyViewModels {
class EphemeridesStudyViewModel;
class StudyViewModel;
class ViewModelServices;
}  // namespace Ulzo::StudyViewModels

namespace Ulzo::WorkspaceModels {

// The words of a kind: what it is called, how the workspace file names its
// classes, and how the window offers it.
struct StudyKindTexts {
    // Also the name a new study of the kind starts with.
    std::string DisplayName;
    // The "$type" of the model in the workspace file: its class's simple name.
    std::string ModelTypeName;
    // The "$type" of a study in the older file layout: the view model's simple
    // class name, which the study view and its icon are found by as well.
    std::string ViewModelTypeName;
    // The icon of the menu item, the toolbar button and the studies list.
    std::string IconKey;
    // The Ephemerides menu item ("&" marks its access key) and its object name.
    std::string MenuHeader;
    std::string MenuItemName;
    // The object name of the new-study button in the toolbar.
    std::string ToolbarButtonName;

    friend bool operator==(const StudyKindTexts&, const StudyKindTexts&) = default;
};

// One kind of study: its texts, its origin, its model and view-model classes
// and how to make its model, view model and view. The factories are plain
// function pointers, so two descriptors are equal exactly when they describe
// the same kind the same way. The view-model and view halves belong to
// libraries above this one, which bind them through StudyTypeCatalog.
class StudyTypeDescriptor final {
public:
    using RecordGeneratorStudy = Ulzo::Records::RecordGeneratorStudy;
    using EphemeridesStudy = Ulzo::Records::EphemeridesStudy;
    using EphemeridesStudyViewModel = Ulzo::StudyViewModels::EphemeridesStudyViewModel;
    using ViewModelServices = Ulzo::StudyViewModels::ViewModelServices;
    using StudyViewServices = Ulzo::StudyViews::StudyViewServices;
    // A model of the kind from its stored members; the kind fixes the origin,
    // whatever is passed.
    using ModelConstructor = std::shared_ptr<EphemeridesStudy> (*)(
        std::string name, std::optional<Ulzo::EphemerisEngine::Location> location,
        Ulzo::EphemerisEngine::ZodiacSystem zodiacSystem, Ulzo::EphemerisEngine::CoordinateOrigin coordinateOrigin,
        Ulzo::EphemerisEngine::ReferencePlane referencePlane, Ulzo::EphemerisEngine::LocalDateTime startDateTime,
        Ulzo::EphemerisEngine::LocalDateTime endDateTime);
    using ViewModelFactory = std::shared_ptr<EphemeridesStudyViewModel> (*)(
        const std::shared_ptr<RecordGeneratorStudy>& study, const std::shared_ptr<ViewModelServices>& services);
    using ViewFactory = QWidget* (*)(const StudyViewServices& services);
    // Gives a view of the kind its view model, which is of the kind's
    // view-model class, or none.
    using ViewBinder = void (*)(QWidget& view, Ulzo::StudyViewModels::StudyViewModel* viewModel);

    StudyTypeDescriptor(StudyKindTexts texts, Ulzo::EphemerisEngine::CoordinateOrigin origin, std::type_index modelType,
                        ModelConstructor constructModel)
        : texts_(std::move(texts)), origin_(origin), modelType_(modelType), constructModel_(constructModel) {}

    const StudyKindTexts& Texts() const { return texts_; }
    const std::string& DisplayName() const { return texts_.DisplayName; }
    Ulzo::EphemerisEngine::CoordinateOrigin Origin() const { return origin_; }
    std::type_index ModelType() const { return modelType_; }
    // typeid(void) until the view-model library has bound the kind.
    std::type_index ViewModelType() const { return viewModelType_; }
    ModelConstructor ModelConstructorFunction() const { return constructModel_; }
    ViewModelFactory ViewModelFactoryFunction() const { return createViewModel_; }
    ViewFactory ViewFactoryFunction() const { return createView_; }
    ViewBinder ViewBinderFunction() const { return bindView_; }

    // A new, unnamed study of the kind from the defaults (which must have a
    // location): its own copy of the location, the kind's origin whatever the
    // defaults hold, and no bodies or metrics yet.
    std::shared_ptr<RecordGeneratorStudy> CreateModel(const DefaultSettingsModel& defaults) const;
    // A study as the file stored it.
    std::shared_ptr<EphemeridesStudy> ConstructModel(std::string name,
                                                     std::optional<Ulzo::EphemerisEngine::Location> location,
                                                     Ulzo::EphemerisEngine::ZodiacSystem zodiacSystem,
                                                     Ulzo::EphemerisEngine::ReferencePlane referencePlane,
                                                     Ulzo::EphemerisEngine::LocalDateTime startDateTime,
                                                     Ulzo::EphemerisEngine::LocalDateTime endDateTime) const;
    // Throws InvalidOperationException while the view-model library has not
    // bound the kind (see StudyTypeCatalog).
    std::shared_ptr<EphemeridesStudyViewModel> CreateViewModel(
        const std::shared_ptr<RecordGeneratorStudy>& study, const std::shared_ptr<ViewModelServices>& services) const;
    // The view half is bound for every kind at once or not at all: binding
    // it checks that no kind is left without a view.
    QWidget* CreateView(const StudyViewServices& services) const { return createView_(services); }
    // viewModel must be of the kind's view-model class, or null.
    void SetViewModel(QWidget& view, Ulzo::StudyViewModels::StudyViewModel* viewModel) const {
        bindView_(view, viewModel);
    }

    friend bool operator==(const StudyTypeDescriptor&, const StudyTypeDescriptor&) = default;
    std::size_t Hash() const;

    // The model constructor of a kind's class.
    template <class TModel>
    static std::shared_ptr<EphemeridesStudy> ConstructModelOf(std::string name,
                                                              std::optional<Ulzo::EphemerisEngine::Location> location,
                                                              Ulzo::EphemerisEngine::ZodiacSystem zodiacSystem,
                                                              Ulzo::EphemerisEngine::CoordinateOrigin coordinateOrigin,
                                                              Ulzo::EphemerisEngine::ReferencePlane referencePlane,
                                                              Ulzo::EphemerisEngine::LocalDateTime startDateTime,
                                                              Ulzo::EphemerisEngine::LocalDateTime endDateTime) {
        return std::make_shared<TModel>(std::move(name), std::move(location), zodiacSystem, coordinateOrigin,
                                        referencePlane, startDateTime, endDateTime);
    }

private:
    friend class StudyTypeCatalog;

    StudyKindTexts texts_;
    Ulzo::EphemerisEngine::CoordinateOrigin origin_;
    std::type_index modelType_;
    ModelConstructor constructModel_;
    std::type_index viewModelType_ = typeid(void);
    ViewModelFactory createViewModel_ = nullptr;
    ViewFactory createView_ = nullptr;
    ViewBinder bindView_ = nullptr;
};

}  // namespace Ulzo::WorkspaceModels

template <>
struct std::hash<Ulzo::WorkspaceModels::StudyTypeDescriptor> {
    std::size_t operator()(const Ulzo::WorkspaceModels::StudyTypeDescriptor& descriptor) const {
        return descriptor.Hash();
    }
};
