#pragma once

#include <QApplication>
#include <QWidget>
#include <map>
#include <memory>
#include <typeindex>

#include "ShellTestSupport.h"
#include "presets/RecordStudyCapabilities.h"
#include "studies/viewmodels/AmbientServices.h"
#include "core/Culture.h"
#include "shell/models/StudyTypeCatalog.h"
#include "views/resources/AppTheme.h"

namespace ViewsTest {

using namespace ShellTest;

// Services by type for the views that take theirs from AmbientServices.
class AmbientProvider final : public Vantel::Controls::SwissEph::IServiceProvider {
public:
    std::shared_ptr<void> GetService(std::type_index type) override {
        const auto found = services_.find(type);
        return found == services_.end() ? nullptr : found->second;
    }
    template <class Interface>
    void Add(std::shared_ptr<Interface> service) {
        services_[std::type_index(typeid(Interface))] = std::move(service);
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> services_;
};

// The shell's faked services, the application's resources in the dark
// theme, two shared locations, and a month-first culture.
struct ViewsHarness : ShellHarness {
    std::shared_ptr<AmbientProvider> provider = std::make_shared<AmbientProvider>();

    ViewsHarness() {
        // Before anything reads the culture's date forms, which are chosen once.
        static const bool cultureSet = [] {
            Vantel::Culture::SetCurrent(Vantel::Culture{});
            return true;
        }();
        (void)cultureSet;
        Ulzo::Resources::AppTheme::Instance().Install();
        Ulzo::ViewModels::RegisterStudyViewModelTypes();
        locations->List.Add(std::make_shared<SE::Location>("Oslo", "Europe/Oslo", 59.91, 10.75, 23));
        locations->List.Add(std::make_shared<SE::Location>("Lima", "America/Lima", -12.05, -77.04, 154));
        provider->Add<VM::EphemerisStudyServices::ILocationsDataService>(locations);
        provider->Add(std::make_shared<Vantel::AppServices::SwissEph::RecordStudyCapabilities>());
        provider->Add<Vantel::AppServices::Core::IClipboardService>(clipboard);
        provider->Add<Vantel::MessageDialogs::Services::Interfaces::IOperationFailureReporter>(reporter);
        Vantel::Controls::SwissEph::AmbientServices::Provider = provider;
    }
    ~ViewsHarness() { Vantel::Controls::SwissEph::AmbientServices::Provider.reset(); }

    // A new study of a kind, from the harness's defaults, computing the
    // first body's first metric.
    std::shared_ptr<VM::EphemeridesStudyViewModelBase> MakeStudy(const Ulzo::Models::StudyTypeDescriptor& kind) {
        auto study = std::dynamic_pointer_cast<VM::EphemeridesStudyViewModelBase>(
            kind.CreateViewModel(kind.CreateModel(*Defaults()), services));
        study->Bodies().Items()[0]->SetIsSelected(true);
        study->Metrics().Items()[0]->SetIsSelected(true);
        return study;
    }
};

}  // namespace ViewsTest
