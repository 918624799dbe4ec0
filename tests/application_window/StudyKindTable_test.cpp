/*
 * Compares the study kind catalog with what repeats its kinds: the stored type names, the icon
 * shapes, both menu variants, the registered classes and the controls of the running window. The
 * first two tests need no window and walk the tables directly; the last one starts the application
 * and creates studies through its menu and toolbar. Lists of kinds are compared by descriptor
 * pointer, so a copied entry with equal texts would not pass for the catalog's own.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "MainWindowTestSupport.h"
#include "application_window/MainMenuTable.h"
#include "controls/ShortTypeName.h"
#include "resources/IconGeometries.h"
#include "study_kind_views/EphemeridesStudyView.h"
#include "study_kind_views/EphemeridesStudyViews.h"
#include "study_kind_views/StudyViewHost.h"
#include "workspace_models/StudyTypeCatalog.h"
#include "workspace_models/StudyTypePolymorphism.h"
#include "workspace_viewmodels/StudyViewModelForms.h"

// A kind is one entry of the catalog; every place that offers, stores, shows
// or draws kinds must follow that table, and none may know a kind it lacks.

using Ulzo::ApplicationWindow::MenuCommand;
using Ulzo::WorkspaceModels::StudyTypeCatalog;
using Ulzo::WorkspaceModels::StudyTypeDescriptor;

namespace {

// Keeps the menu's order and any duplicates, so comparing the result with the catalog as a vector
// catches a kind that is missing, doubled or out of place.
std::vector<const StudyTypeDescriptor*> NewStudyParameters(
    const std::vector<Ulzo::ApplicationWindow::MenuEntry>& entries) {
    std::vector<const StudyTypeDescriptor*> kinds;
    for (const auto& entry : entries)
        if (entry.Command == MenuCommand::NewStudy) kinds.push_back(entry.StudyType);
    return kinds;
}

}  // namespace

TEST(StudyKindTableTest, TheFileFormatTheMenusAndTheIconsKnowExactlyTheCatalogsKinds) {
    const auto& kinds = StudyTypeCatalog::All();
    ASSERT_EQ(kinds.size(), 3u);

    // The "$type" table holds the catalog's names and classes, in its order.
    const auto& stored = Ulzo::WorkspaceModels::StudyTypePolymorphism::DerivedTypes();
    // Fatal on a mismatch because the loop indexes both tables together: with 3 kinds and 2 stored
    // entries, stored[2] would lie past the end.
    ASSERT_EQ(stored.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i]->DisplayName());
        EXPECT_EQ(stored[i].Discriminator, kinds[i]->Texts().ModelTypeName);
        EXPECT_EQ(stored[i].ViewModelDiscriminator, kinds[i]->Texts().ViewModelTypeName);
        EXPECT_EQ(stored[i].ModelType, kinds[i]->ModelType());
        const auto shapes = Ulzo::Resources::IconGeometries::Entries();
        // This looks in one direction only: each kind needs a shape, while shapes that belong to
        // no kind are allowed.
        EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(),
                                [&](const auto& shape) { return shape.Key == kinds[i]->Texts().IconKey; }));
    }

    // The Ephemerides menu, in both variants, offers each kind once, in order, under its own texts.
    EXPECT_EQ(NewStudyParameters(Ulzo::ApplicationWindow::InWindowMenuEntries()), kinds);
    EXPECT_EQ(NewStudyParameters(Ulzo::ApplicationWindow::NativeMenuEntries()), kinds);
    // The two comparisons above settle which kinds the NewStudy entries carry; here their texts
    // are checked. Entries of other commands are skipped before StudyType is dereferenced.
    for (const auto& entry : Ulzo::ApplicationWindow::MainMenuTable()) {
        if (entry.Command != MenuCommand::NewStudy) continue;
        EXPECT_EQ(entry.Header, entry.StudyType->Texts().MenuHeader);
        EXPECT_EQ(entry.Name, entry.StudyType->Texts().MenuItemName);
        EXPECT_EQ(entry.IconKey, entry.StudyType->Texts().IconKey);
    }
}

TEST(StudyKindTableTest, EachKindsClassesCarryTheNamesItsEntryGivesThemAndEveryListedClassIsBound) {
    // Comes first because the loop below expects a view factory for each kind.
    Ulzo::StudyKindViews::RegisterStudyViewTypes();
    // As many classes beside the kinds as kinds, and every kind bound: each class found its own entry.
    EXPECT_EQ(Ulzo::WorkspaceViewModels::StudyViewModelKinds::Count, StudyTypeCatalog::All().size());
    EXPECT_EQ(Ulzo::StudyKindViews::StudyViewKinds::Count, StudyTypeCatalog::All().size());
    const auto defaults = std::make_shared<Ulzo::WorkspaceModels::DefaultSettingsModel>();
    for (const auto* kind : StudyTypeCatalog::All()) {
        SCOPED_TRACE(kind->DisplayName());
        // The names the file uses are the classes' own.
        EXPECT_EQ(StudyTypeCatalog::FindByViewModelType(kind->ViewModelType()), kind);
        const auto model = kind->CreateModel(*defaults);
        // Since typeid is applied to the object and not to the pointer, it reports the class that
        // was actually created, even through a base class pointer.
        EXPECT_EQ(std::type_index(typeid(*model)), kind->ModelType());
        EXPECT_EQ(Ulzo::Controls::ShortTypeName(typeid(*model)), kind->Texts().ModelTypeName);
        EXPECT_EQ(model->DefaultName(), kind->DisplayName());
        EXPECT_EQ(kind->Origin(),
                  std::dynamic_pointer_cast<Ulzo::Records::EphemeridesStudy>(model)->CoordinateOrigin());
        EXPECT_NE(kind->ViewModelFactoryFunction(), nullptr);
        EXPECT_NE(kind->ViewFactoryFunction(), nullptr);
    }
}

TEST_F(MainWindowTest, EachKindsMenuItemAndToolbarButtonCreateAStudyOfItThatTheStudyAreaShows) {
    Start();
    for (const auto* kind : StudyTypeCatalog::All()) {
        SCOPED_TRACE(kind->DisplayName());
        QAction* item = Action(kind->Texts().MenuItemName.c_str());
        auto* button = Find<QPushButton>(kind->Texts().ToolbarButtonName.c_str());
        // Both pointers are captured by the lambdas below and dereferenced there, so a missing
        // control has to end the test here.
        ASSERT_NE(item, nullptr);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(item->text().toStdString(), kind->Texts().MenuHeader);
        for (const auto& create :
             std::vector<std::function<void()>>{[item] { item->trigger(); }, [button] { button->click(); }}) {
            // Studies pile up in one workspace, two for each kind and so six over three kinds; the
            // count is therefore compared with its value just before each creation.
            const auto before = Workspace().StudyViewModels().Count();
            create();
            // No wait comes before this check: the study has to exist by the time the trigger or
            // click returns. It is fatal because the selected study is dereferenced next.
            ASSERT_EQ(Workspace().StudyViewModels().Count(), before + 1);
            const auto study = Workspace().SelectedStudyViewModel();
            EXPECT_EQ(std::type_index(typeid(*study)), kind->ViewModelType());
            EXPECT_EQ(Ulzo::Controls::ShortTypeName(typeid(*study)), kind->Texts().ViewModelTypeName);
            EXPECT_EQ(study->Name(), kind->DisplayName());
            auto* view = qobject_cast<Ulzo::StudyKindViews::EphemeridesStudyView*>(
                Window().StudyContentControl()->CurrentView());
            ASSERT_NE(view, nullptr);
            // One view class serves all the kinds, so the cast alone cannot tell whether the area
            // still shows the previous study. The view model's address can.
            EXPECT_EQ(view->viewModel(), study.get());
        }
    }
}
