#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "records/Studies.h"
#include "shell/models/DefaultSettingsModel.h"

class QWidget;

namespace Vantel::Controls::SwissEph {
struct StudyViewServices;
}

namespace Vantel::Controls::SwissEph::ViewModels {
class EphemeridesStudyViewModelBase;
class StudyViewModel;
class ViewModelServices;
}  // namespace Vantel::Controls::SwissEph::ViewModels

namespace Ulzo::Models {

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
    using RecordGeneratorStudy = Vantel::RecordGenerators::Studies::RecordGeneratorStudy;
    using EphemeridesStudy = Vantel::RecordGenerators::Studies::EphemeridesStudy;
    using RecordGeneratorStudyViewModel = Vantel::Controls::SwissEph::ViewModels::EphemeridesStudyViewModelBase;
    using ViewModelServices = Vantel::Controls::SwissEph::ViewModels::ViewModelServices;
    using StudyViewServices = Vantel::Controls::SwissEph::StudyViewServices;
    // A model of the kind from its stored members; the kind fixes the origin,
    // whatever is passed.
    using ModelConstructor = std::shared_ptr<EphemeridesStudy> (*)(
        std::string name, std::optional<Vantel::SwissEphemeris::Location> location,
        Vantel::SwissEphemeris::ZodiacSystem zodiacSystem, Vantel::SwissEphemeris::CoordinateOrigin coordinateOrigin,
        Vantel::SwissEphemeris::ReferencePlane referencePlane, Vantel::SwissEphemeris::LocalDateTime startDateTime,
        Vantel::SwissEphemeris::LocalDateTime endDateTime);
    using ViewModelFactory = std::shared_ptr<RecordGeneratorStudyViewModel> (*)(
        const std::shared_ptr<RecordGeneratorStudy>& study, const std::shared_ptr<ViewModelServices>& services);
    using ViewFactory = QWidget* (*)(const StudyViewServices& services);
    // Gives a view of the kind its view model, which is of the kind's
    // view-model class, or none.
    using ViewBinder = void (*)(QWidget& view, Vantel::Controls::SwissEph::ViewModels::StudyViewModel* viewModel);

    StudyTypeDescriptor(StudyKindTexts texts, Vantel::SwissEphemeris::CoordinateOrigin origin,
                        std::type_index modelType, ModelConstructor constructModel)
        : texts_(std::move(texts)), origin_(origin), modelType_(modelType), constructModel_(constructModel) {}

    const StudyKindTexts& Texts() const { return texts_; }
    const std::string& DisplayName() const { return texts_.DisplayName; }
    Vantel::SwissEphemeris::CoordinateOrigin Origin() const { return origin_; }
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
                                                     std::optional<Vantel::SwissEphemeris::Location> location,
                                                     Vantel::SwissEphemeris::ZodiacSystem zodiacSystem,
                                                     Vantel::SwissEphemeris::ReferencePlane referencePlane,
                                                     Vantel::SwissEphemeris::LocalDateTime startDateTime,
                                                     Vantel::SwissEphemeris::LocalDateTime endDateTime) const;
    // Throws InvalidOperationException while the view-model library has not
    // bound the kind (see StudyTypeCatalog).
    std::shared_ptr<RecordGeneratorStudyViewModel> CreateViewModel(const std::shared_ptr<RecordGeneratorStudy>& study,
                                                                   const std::shared_ptr<ViewModelServices>& services) const;
    // The view half is bound for every kind at once or not at all: binding
    // it checks that no kind is left without a view.
    QWidget* CreateView(const StudyViewServices& services) const { return createView_(services); }
    // viewModel must be of the kind's view-model class, or null.
    void SetViewModel(QWidget& view, Vantel::Controls::SwissEph::ViewModels::StudyViewModel* viewModel) const {
        bindView_(view, viewModel);
    }

    friend bool operator==(const StudyTypeDescriptor&, const StudyTypeDescriptor&) = default;
    std::size_t Hash() const;

    // The model constructor of a kind's class.
    template <class TModel>
    static std::shared_ptr<EphemeridesStudy> ConstructModelOf(std::string name,
                                                              std::optional<Vantel::SwissEphemeris::Location> location,
                                                              Vantel::SwissEphemeris::ZodiacSystem zodiacSystem,
                                                              Vantel::SwissEphemeris::CoordinateOrigin coordinateOrigin,
                                                              Vantel::SwissEphemeris::ReferencePlane referencePlane,
                                                              Vantel::SwissEphemeris::LocalDateTime startDateTime,
                                                              Vantel::SwissEphemeris::LocalDateTime endDateTime) {
        return std::make_shared<TModel>(std::move(name), std::move(location), zodiacSystem, coordinateOrigin,
                                        referencePlane, startDateTime, endDateTime);
    }

private:
    friend class StudyTypeCatalog;

    StudyKindTexts texts_;
    Vantel::SwissEphemeris::CoordinateOrigin origin_;
    std::type_index modelType_;
    ModelConstructor constructModel_;
    std::type_index viewModelType_ = typeid(void);
    ViewModelFactory createViewModel_ = nullptr;
    ViewFactory createView_ = nullptr;
    ViewBinder bindView_ = nullptr;
};

}  // namespace Ulzo::Models

template <>
struct std::hash<Ulzo::Models::StudyTypeDescriptor> {
    std::size_t operator()(const Ulzo::Models::StudyTypeDescriptor& descriptor) const { return descriptor.Hash(); }
};
