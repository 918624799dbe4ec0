#include "Vantel/Ulzo/ViewModels/StudyViewModelForms.h"

#include "Vantel/Exceptions.h"
#include "Vantel/Infrastructure/JsonWriter.h"
#include "Vantel/Ulzo/JsonConverters/UlzoJsonSerializerContext.h"
#include "Vantel/Ulzo/Models/StudyTypeCatalog.h"
#include "Vantel/Ulzo/ViewModels/EphemeridesStudyViewModels.h"
#include "Vantel/Ulzo/ViewModels/WorkspaceViewModel.h"

namespace Ulzo::ViewModels {

namespace {

std::string SimpleClassName(const StudyViewModelForms::Study& study) {
    if (const auto* kind = JsonConverters::StudyTypePolymorphism::FindByModelType(typeid(study)))
        return kind->Discriminator;
    // Only classes outside the catalog get here; their mangled name is the
    // best this build can say of them.
    return typeid(study).name();
}

}  // namespace

std::shared_ptr<StudyViewModelForms::StudyViewModel> StudyViewModelForms::ViewModelOf(
    const std::shared_ptr<Study>& study, const std::shared_ptr<ViewModelServices>& services) {
    if (!study) throw Vantel::ArgumentException("Value cannot be null. (Parameter 'study')");
    RegisterStudyViewModelTypes();
    const Models::StudyTypeDescriptor* descriptor = nullptr;
    auto recordStudy = std::dynamic_pointer_cast<Vantel::RecordGenerators::Studies::RecordGeneratorStudy>(study);
    if (!recordStudy || !Models::StudyTypeCatalog::TryGetByModelType(typeid(*study), descriptor)) {
        throw Vantel::NotSupportedException("No view model factory is registered for study type '" +
                                            SimpleClassName(*study) + "'. Add a StudyTypeCatalog entry for it.");
    }
    return descriptor->CreateViewModel(recordStudy, services);
}

std::shared_ptr<StudyViewModelForms::Study> StudyViewModelForms::ModelOf(const StudyViewModel& studyViewModel) {
    if (const auto* ephemerides = dynamic_cast<const EphemeridesStudyViewModel*>(&studyViewModel))
        return ephemerides->Study();
    throw Vantel::NotSupportedException("The study view model is not of a kind this application stores.");
}

std::shared_ptr<StudyViewModelForms::StudyViewModel> StudyViewModelForms::FromLegacyEntry(
    const JsonConverters::LegacyStudyEntry& entry, const std::shared_ptr<ViewModelServices>& services) {
    auto studyViewModel = ViewModelOf(entry.Study, services);
    // Without a stored layout the study keeps the empty one it made, and its
    // grid falls back to the default layout.
    if (entry.Layout) {
        if (auto* holder = dynamic_cast<Vantel::Controls::SwissEph::Services::IDataGridLayoutHolder*>(studyViewModel.get()))
            holder->SetDataGridLayout(entry.Layout);
    }
    return studyViewModel;
}

Vantel::AppShell::Services::WorkspaceFileInfo<StudyViewModelForms::StudyViewModel> StudyViewModelForms::StudyViewModelInfo(
    std::shared_ptr<ViewModelServices> services) {
    Vantel::AppShell::Services::WorkspaceFileInfo<StudyViewModel> info;
    info.Read = [services](std::string_view content) -> std::shared_ptr<StudyViewModel> {
        const auto value = JsonConverters::UlzoJsonSerializerContext::Parse(content);
        if (value.is_null()) return nullptr;
        return FromLegacyEntry(JsonConverters::LegacyWorkspaceLayout::ReadStudy(value), services);
    };
    info.Write = [](const StudyViewModel& studyViewModel) {
        Vantel::Infrastructure::JsonWriter writer;
        const auto* holder = dynamic_cast<const Vantel::Controls::SwissEph::Services::IDataGridLayoutHolder*>(&studyViewModel);
        const auto layout = holder ? holder->DataGridLayout() : nullptr;
        JsonConverters::LegacyWorkspaceLayout::WriteStudy(writer, *ModelOf(studyViewModel), layout.get());
        return writer.Text();
    };
    return info;
}

std::shared_ptr<WorkspaceViewModel> StudyViewModelForms::FromLegacyContent(
    const JsonConverters::LegacyWorkspaceContent& stored, const std::shared_ptr<ViewModelServices>& services) {
    auto studyViewModels = std::make_shared<WorkspaceViewModel::StudyViewModelCollection>();
    for (const auto& entry : stored.StudyViewModels) studyViewModels->Add(FromLegacyEntry(entry, services));
    return std::make_shared<WorkspaceViewModel>(stored.Workspace, stored.DefaultSettingsModel, std::move(studyViewModels),
                                                services);
}

}  // namespace Ulzo::ViewModels
