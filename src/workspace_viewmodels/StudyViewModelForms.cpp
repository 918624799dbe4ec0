/*
 * Maps study models to view models and back, with the study type catalog deciding which view model
 * class fits which model class. ViewModelOf is the common way in: it has the view model types
 * bound, looks up the model's exact class and calls the factory found there; ModelOf goes the
 * opposite way. A file of the older layout runs from FromLegacyContent through FromLegacyEntry to
 * ViewModelOf, entry by entry. A copy runs from ModelOf through the model's own copying to
 * ViewModelOf. No state is kept between calls.
 */
#include "workspace_viewmodels/StudyViewModelForms.h"

#include "core/Exceptions.h"
#include "workspace_models/StudyTypeCatalog.h"
#include "workspace_models/StudyTypePolymorphism.h"
#include "workspace_viewmodels/EphemeridesStudyViewModels.h"
#include "workspace_viewmodels/WorkspaceViewModel.h"

namespace Ulzo::WorkspaceViewModels {

namespace {

// The study is taken by reference so that typeid sees its dynamic class; the result is used only
// in an error text.
std::string SimpleClassName(const StudyViewModelForms::Study& study) {
    if (const auto* kind = WorkspaceModels::StudyTypePolymorphism::FindByModelType(typeid(study)))
        return kind->Discriminator;
    // Only classes outside the catalog get here; their mangled name is the
    // best this build can say of them.
    return typeid(study).name();
}

}  // namespace

std::shared_ptr<StudyViewModelForms::StudyViewModel> StudyViewModelForms::ViewModelOf(
    const std::shared_ptr<Study>& study, const std::shared_ptr<ViewModelServices>& services) {
    // Comes before the lookup and its error text, which both dereference the study.
    if (!study) throw Ulzo::Core::ArgumentException("Value cannot be null. (Parameter 'study')");
    // The descriptor's factory is bound by this call, so it has to precede the lookup; repeated
    // calls do nothing.
    RegisterStudyViewModelTypes();
    const WorkspaceModels::StudyTypeDescriptor* descriptor = nullptr;
    auto recordStudy = std::dynamic_pointer_cast<Ulzo::Records::RecordGeneratorStudy>(study);
    // Both tests are needed: the factory takes a RecordGeneratorStudy, and the catalog is asked
    // for the exact dynamic class. The descriptor is used only after the lookup has succeeded.
    if (!recordStudy || !WorkspaceModels::StudyTypeCatalog::TryGetByModelType(typeid(*study), descriptor)) {
        throw Ulzo::Core::NotSupportedException("No view model factory is registered for study type '" +
                                                SimpleClassName(*study) + "'. Add a StudyTypeCatalog entry for it.");
    }
    return descriptor->CreateViewModel(recordStudy, services);
}

std::shared_ptr<StudyViewModelForms::Study> StudyViewModelForms::ModelOf(const StudyViewModel& studyViewModel) {
    // WorkspaceViewModel's AssignNewId changes a study through the pointer returned here, so it
    // must stay the view model's own model.
    if (const auto* ofKind = dynamic_cast<const StudyModelOfKind*>(&studyViewModel)) return ofKind->Study();
    throw Ulzo::Core::NotSupportedException("The study view model is not of a kind this application stores.");
}

std::shared_ptr<StudyViewModelForms::StudyViewModel> StudyViewModelForms::FromLegacyEntry(
    const WorkspaceModels::LegacyStudyEntry& entry, const std::shared_ptr<ViewModelServices>& services) {
    auto studyViewModel = ViewModelOf(entry.Study, services);
    // Without a stored layout the study keeps the empty one it made, and its
    // grid falls back to the default layout.
    if (entry.Layout) {
        // A view model that holds no grid layout is still returned, and the stored layout is then
        // left unused.
        if (auto* holder = dynamic_cast<Ulzo::StudyLayouts::IDataGridLayoutHolder*>(studyViewModel.get()))
            holder->SetDataGridLayout(entry.Layout);
    }
    return studyViewModel;
}

std::shared_ptr<StudyViewModelForms::StudyViewModel> StudyViewModelForms::CopyWithoutRecords(
    const StudyViewModel& source, const std::shared_ptr<ViewModelServices>& services) {
    // ModelOf throws by itself for a foreign view model; the null test below catches a known view
    // model whose model is not an EphemeridesStudy.
    const auto model = std::dynamic_pointer_cast<Ulzo::Records::EphemeridesStudy>(ModelOf(source));
    if (!model) throw Ulzo::Core::NotSupportedException("The study is not of a kind this application can copy.");
    auto copy = ViewModelOf(model->CopyWithoutRecords(), services);
    using Ulzo::StudyLayouts::IDataGridLayoutHolder;
    const auto* from = dynamic_cast<const IDataGridLayoutHolder*>(&source);
    // Either side may hold no layout, and the source's may be null; the copy then keeps the one it
    // was built with.
    auto* to = dynamic_cast<IDataGridLayoutHolder*>(copy.get());
    // The copy's grid must not move the source's columns, nor the other way round.
    if (from && to && from->DataGridLayout()) to->SetDataGridLayout(from->DataGridLayout()->CopyEntries());
    return copy;
}

std::shared_ptr<WorkspaceViewModel> StudyViewModelForms::FromLegacyContent(
    const WorkspaceModels::LegacyWorkspaceContent& stored, const std::shared_ptr<ViewModelServices>& services) {
    WorkspaceViewModel::StudyViewModelList studyViewModels;
    // The stored order becomes the list order. An entry that cannot be turned into a view model
    // throws and ends the whole conversion.
    for (const auto& entry : stored.StudyViewModels) studyViewModels.push_back(FromLegacyEntry(entry, services));
    // The constructor throws a JsonException when the stored workspace is null.
    return std::make_shared<WorkspaceViewModel>(stored.Workspace, stored.DefaultSettingsModel, std::move(studyViewModels),
                                                services);
}

}  // namespace Ulzo::WorkspaceViewModels
