/*
 * Builds the main window's toolbar: command buttons at the left, and at the right a status row
 * with two lamps, an update button and the theme switch. BuildToolbar first completes a table of
 * buttons, putting in one for each study kind of the catalogue, then makes the buttons in table
 * order and binds them through commands_. That object and mainViewModel_ must exist before it
 * runs. The lamps, the update button, the theme switch and the new-workspace button are also kept
 * in members.
 */
#include <QHBoxLayout>
#include <QPushButton>
#include <algorithm>

#include "app_viewmodels/MainViewModel.h"
#include "application_window/GlyphIcon.h"
#include "application_window/MainWindow.h"
#include "application_window/WindowCommandBindings.h"
#include "controls/StatusIndicator.h"
#include "controls/ThemeSwitch.h"
#include "controls/ToolbarKeyboardNavigation.h"
#include "controls/WidgetMarkers.h"
#include "dialog_services/CommandBinding.h"
#include "workspace_models/StudyTypeCatalog.h"

namespace Ulzo::ApplicationWindow {

namespace {

using Ulzo::Controls::SetStyleClasses;
using Ulzo::Controls::StatusIndicator;
using Ulzo::Controls::ToolbarKeyboardNavigation;

constexpr int ButtonSize = 28;
constexpr int ButtonIconSize = 16;
constexpr int LampSize = 15;

// The lamp is made without a parent; adding it to the row's layout hands it to the widget that
// layout is set on. Its right margin of 15 pixels is the gap to the next item, as the row has no
// spacing of its own.
StatusIndicator* AddLamp(QLayout* row, const char* name, const char* text) {
    auto* lamp = new StatusIndicator;
    lamp->setObjectName(QString::fromLatin1(name));
    lamp->setProperty("dynamicStatusIndicator", true);
    lamp->SetSize(LampSize);
    lamp->SetText(QString::fromLatin1(text));
    lamp->setContentsMargins(0, 0, 15, 0);
    row->addWidget(lamp);
    return lamp;
}

}  // namespace

// The row must already have a QHBoxLayout, because the cast is not checked. Buttons appear in the
// order of the calls, and leftMargin is added as space before the button, since the row's own
// spacing is zero.
QPushButton* MainWindow::AddToolbarButton(QWidget* row, const char* name, int leftMargin, const char* iconKey,
                                          const char* glyphColorKey) {
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    layout->addSpacing(leftMargin);
    auto* button = new QPushButton(row);
    button->setObjectName(QString::fromLatin1(name));
    SetStyleClasses(button, QStringLiteral("toolbarButton"));
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setIconSize(QSize(ButtonIconSize, ButtonIconSize));
    button->setFocusPolicy(Qt::StrongFocus);
    ToolbarKeyboardNavigation::SetKeepsFocusOnPointerPress(button, true);
    button->setIcon(GlyphIcon::Create(QString::fromLatin1(iconKey), QString::fromLatin1(glyphColorKey)));
    layout->addWidget(button);
    return button;
}

QWidget* MainWindow::BuildToolbar() {
    using WorkspaceModels::StudyTypeCatalog;
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("Toolbar"));
    toolbar->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(toolbar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* buttons = new QWidget(toolbar);
    buttons->setObjectName(QStringLiteral("ToolbarButtonRow"));
    buttons->setFocusPolicy(Qt::NoFocus);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 3, 0, 0);
    buttonLayout->setSpacing(0);

    constexpr const char* Grey = "GlyphType8Color";
    // The entry holds its own strings, so the character pointers passed to AddToolbarButton stay
    // valid while the table lives. StudyType is null for a button that is not tied to a study
    // kind.
    struct Entry {
        std::string Name;
        int LeftMargin;
        std::string Icon;
        const char* Glyph;
        MenuCommand Command;
        const WorkspaceModels::StudyTypeDescriptor* StudyType;
    };
    std::vector<Entry> table{
        {"NewWorkspaceButton", 1, "NewItemGeometry", Grey, MenuCommand::NewWorkspace, nullptr},
        {"OpenWorkspaceButton", 3, "OpenFolderGeometry", Grey, MenuCommand::OpenWorkspace, nullptr},
        {"SaveWorkspaceButton", 3, "SaveGeometry", Grey, MenuCommand::SaveWorkspace, nullptr},
        {"CopyStudyButton", 9, "CopyItemGeometry", Grey, MenuCommand::CopyStudy, nullptr},
        {"DeleteStudyButton", 3, "TrashGeometry", "GlyphType7Color", MenuCommand::DeleteStudy, nullptr},
        {"OpenLocationsEditorButton", 9, "LocationGeometry", "GlyphType2Color", MenuCommand::OpenLocationsEditor,
         nullptr},
        {"OpenDefaultSettingsEditorButton", 3, "WrenchGeometry", Grey, MenuCommand::OpenDefaultSettingsEditor, nullptr},
    };
    // One new-study button per kind after the workspace group; the first opens its group with a wider margin.
    auto at = std::find_if(table.begin(), table.end(), [](const Entry& e) { return e.Name == "SaveWorkspaceButton"; });
    // Relies on the SaveWorkspaceButton entry being in the table, since the position after it is
    // used without a test for the end.
    for (const auto* kind : StudyTypeCatalog::All()) {
        const int margin = kind == StudyTypeCatalog::All().front() ? 9 : 3;
        // insert may move the table's storage, so the position is taken afresh from its result;
        // this also keeps the catalogue's order. Two kinds A and B give Save, A with margin 9, B
        // with margin 3, then Copy.
        at = table.insert(std::next(at), {kind->Texts().ToolbarButtonName, margin, kind->Texts().IconKey,
                                          "GlyphType3Color", MenuCommand::NewStudy, kind});
    }
    for (const auto& entry : table) {
        QPushButton* button =
            AddToolbarButton(buttons, entry.Name.c_str(), entry.LeftMargin, entry.Icon.c_str(), entry.Glyph);
        // The new-study buttons share one command, and the study kind passed with it tells them
        // apart.
        commands_->Bind(button, entry.Command, entry.StudyType);
        if (entry.Command == MenuCommand::NewWorkspace) newWorkspaceButton_ = button;
    }
    ToolbarKeyboardNavigation::SetIsToolbar(buttons, true);
    layout->addWidget(buttons, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addSpacing(15);
    layout->addStretch(1);

    auto* status = new QWidget(toolbar);
    status->setObjectName(QStringLiteral("ToolbarStatusRow"));
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(15, 2, 0, 0);
    statusLayout->setSpacing(0);
    runningLamp_ = AddLamp(statusLayout, "GeneratorIsRunningIndicator", "Generator is running");
    savedLamp_ = AddLamp(statusLayout, "ChangesAreSavedIndicator", "Changes are saved");

    updateButton_ = new QPushButton(status);
    updateButton_->setObjectName(QStringLiteral("UpdateAvailableButton"));
    SetStyleClasses(updateButton_, QStringLiteral("toolbarButton"));
    updateButton_->setFixedSize(23, 23);
    updateButton_->setIconSize(QSize(13, 13));
    updateButton_->setIcon(GlyphIcon::Create(QStringLiteral("DownloadGeometry"), QStringLiteral("GlyphType2Color")));
    Ulzo::DialogServices::CommandBinding::Bind(updateButton_, mainViewModel_->OpenUpdatePageCmd(), mainViewModel_);
    statusLayout->addWidget(updateButton_);
    statusLayout->addSpacing(10);

    themeSwitch_ = new Ulzo::Controls::ThemeSwitch(status);
    themeSwitch_->setObjectName(QStringLiteral("ThemeSwitch"));
    themeSwitch_->setFocusPolicy(Qt::NoFocus);
    // The comparison stops a write when the switch is being brought in line with a theme the view
    // model already has.
    connect(themeSwitch_, &QAbstractButton::toggled, this, [this](bool dark) {
        if (dark != mainViewModel_->IsDarkTheme()) mainViewModel_->SetIsDarkTheme(dark);
    });
    statusLayout->addWidget(themeSwitch_);
    layout->addWidget(status, 0, Qt::AlignRight | Qt::AlignVCenter);
    return toolbar;
}

}  // namespace Ulzo::ApplicationWindow
