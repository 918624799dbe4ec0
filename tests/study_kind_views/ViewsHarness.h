#pragma once

#include <QApplication>
#include <QWidget>
#include <memory>

#include "ShellTestSupport.h"
#include "core/Culture.h"
#include "presets/RecordStudyCapabilities.h"
#include "resources/AppTheme.h"
#include "study_views/StudyViewServices.h"
#include "workspace_models/StudyTypeCatalog.h"

namespace ViewsTest {

using namespace ShellTest;

// The shell's faked services, the application's resources in the dark
// theme, two shared locations, and a month-first culture.
struct ViewsHarness : ShellHarness {
    ViewsHarness() {
        // Before anything reads the culture's date forms, which are chosen once.
        static const bool cultureSet = [] {
            Ulzo::Core::Culture::SetCurrent(Ulzo::Core::Culture{});
            return true;
        }();
        (void)cultureSet;
        Ulzo::Resources::AppTheme::Instance().Install();
        Ulzo::WorkspaceViewModels::RegisterStudyViewModelTypes();
        locations->List.Add(std::make_shared<SE::Location>("Oslo", "Europe/Oslo", 59.91, 10.75, 23));
        locations->List.Add(std::make_shared<SE::Location>("Lima", "America/Lima", -12.05, -77.04, 154));
    }

    // What the study views are built with: the harness's clipboard and reporter.
    Ulzo::StudyViews::StudyViewServices Views() const {
        Ulzo::StudyViews::StudyViewServices views;
        views.Clipboard = clipboard;
        views.FailureReporter = reporter;
        return views;
    }

    // A new study of a kind, from the harness's defaults, computing the
    // first body's first metric.
    std::shared_ptr<VM::EphemeridesStudyViewModel> MakeStudy(const Ulzo::WorkspaceModels::StudyTypeDescriptor& kind) {
        auto study = std::dynamic_pointer_cast<VM::EphemeridesStudyViewModel>(
            kind.CreateViewModel(kind.CreateModel(*Defaults()), services));
        study->Bodies().Items()[0]->SetIsSelected(true);
        study->Metrics().Items()[0]->SetIsSelected(true);
        return study;
    }
};

}  // namespace ViewsTest
