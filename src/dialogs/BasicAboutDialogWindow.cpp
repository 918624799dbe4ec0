/*
 * Builds a fixed-width about dialog and fills it from a view model it shares ownership of. The
 * constructor's order matters: BuildLayout creates the widgets that Refresh writes to, and
 * FitHeightToText measures the layout once the texts are in. After that, a change signal from the
 * view model runs Refresh again, while the size stays as first measured.
 */
#include "dialogs/BasicAboutDialogWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "controls/AssetPathToImageConverter.h"
#include "controls/WidgetMarkers.h"
#include "core/Logging.h"
#include "dialog_services/DialogEntrance.h"
#include "dialog_services/PathIcon.h"
#include "dialog_services/ThemeColor.h"
#include "dialog_services/ThemedIcon.h"
#include "dialog_services/WindowResources.h"
#include "message_dialogs/IconResources.h"

namespace Ulzo::Dialogs {

using namespace Ulzo::DialogServices;
using Controls::SetAutomationId;
using Controls::SetStyleClasses;

namespace {

constexpr int IconSide = 60;
constexpr int WindowWidth = 327;
constexpr int WindowHeight = 195;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// Sizes are in pixels, not points, to match the pixel margins and widths of the layout. The
// label's font is copied, changed and set back, so family and style stay inherited.
QLabel* MakeLabel(const QString& text, int pixelSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

// The icon scaled smoothly into its square. An asset that cannot be read leaves
// the square empty and is logged: the about box still opens.
QPixmap LoadIcon(const QString& path) {
    static const Controls::AssetPathToImageConverter converter;
    try {
        const QPixmap image = converter.Convert(path, QMetaType::fromType<QPixmap>(), {}, QLocale()).value<QPixmap>();
        // Scaling a null pixmap would only make Qt print a warning.
        if (image.isNull()) return {};
        // The longer side becomes 60 and the shape is kept: a 120 by 60 image ends up 60 by 30,
        // and the label's centre alignment places it in the square.
        return image.scaled(IconSide, IconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } catch (const Controls::AssetLoadException&) {
        Core::GetLogger("Vantel.Dialogs.Core.BasicAboutDialogWindow")
            .LogError(std::current_exception(), "The application icon {IconAssetPath} could not be read",
                      path.toStdString());
        return {};
    }
}

}  // namespace

BasicAboutDialogWindow::BasicAboutDialogWindow(std::shared_ptr<BasicAboutDialogViewModel> viewModel, QWidget* owner)
    : QDialog(owner), viewModel_(std::move(viewModel)) {
    BuildLayout();
    // HasIconAssetChanged needs no connection of its own, because the view model sends it only
    // along with IconAssetPathChanged and Refresh reads HasIconAsset itself. With this window as
    // the receiver, the connections end when it is destroyed, even if the view model lives on.
    for (auto changed :
         {&BasicAboutDialogViewModel::ApplicationNameChanged, &BasicAboutDialogViewModel::VersionNumberChanged,
          &BasicAboutDialogViewModel::IconAssetPathChanged})
        connect(viewModel_.get(), changed, this, &BasicAboutDialogWindow::Refresh);
    Refresh();
    FitHeightToText();
    ThemedIcon::SetGeometry(this, QStringLiteral("InformationDialogGeometry"));
}

BasicAboutDialogWindow::~BasicAboutDialogWindow() = default;

void BasicAboutDialogWindow::BuildLayout() {
    SetAutomationId(this, QStringLiteral("BasicAboutDialogWindow"));
    setWindowTitle(QStringLiteral("About Dialog"));
    // A starting size only; FitHeightToText sets the final one once the texts are known.
    setFixedSize(WindowWidth, WindowHeight);
    // Merged before a geometry key is set on the glyph or the window, so lookups made through this
    // window can already reach the dictionary.
    WindowResources::Merge(this, Ulzo::MessageDialogs::IconResources::Dictionary());
    ThemeColor::BindForeground(this, QStringLiteral("TextFillColorPrimary"));
    ThemeColor::BindBackground(this, QStringLiteral("SystemChromeHighColor"));

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    // The content sits in a widget of its own, so the entrance is attached to that and not to the
    // top-level window.
    auto* outer = new QWidget(this);
    windowLayout->addWidget(outer);
    DialogEntrance::Attach(outer);
    auto* rows = new QVBoxLayout(outer);
    rows->setContentsMargins(15, 10, 15, 15);
    rows->setSpacing(0);

    auto* header = new QGridLayout();
    header->setColumnStretch(1, 1);
    iconImage_ = new QLabel(outer);
    SetAutomationId(iconImage_, QStringLiteral("ApplicationIconImage"));
    iconImage_->setFixedSize(IconSide, IconSide);
    iconImage_->setAlignment(Qt::AlignCenter);
    iconGlyph_ = new PathIcon(outer);
    SetAutomationId(iconGlyph_, QStringLiteral("ApplicationIconGlyph"));
    iconGlyph_->setFixedSize(IconSide, IconSide);
    iconGlyph_->SetGeometryKey(QStringLiteral("AppIconGeometry"));
    iconGlyph_->SetForegroundKey(QStringLiteral("ControlStrokeColorDefault"));
    // Image and glyph share one cell; Refresh shows exactly one of them, so the name beside them
    // does not move when the icon comes or goes.
    header->addWidget(iconImage_, 0, 0, Qt::AlignCenter);
    header->addWidget(iconGlyph_, 0, 0, Qt::AlignCenter);
    nameText_ = MakeLabel({}, 32, outer);
    QFont nameFont = nameText_->font();
    nameFont.setWeight(QFont::Bold);
    nameText_->setFont(nameFont);
    nameText_->setContentsMargins(15 + 2, 0, 2, 2);
    header->addWidget(nameText_, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    rows->addLayout(header);

    auto* version = new QGridLayout();
    version->setContentsMargins(0, 10, 0, 0);
    version->setColumnMinimumWidth(0, 100);
    version->setColumnStretch(1, 1);
    auto* versionLabel = MakeLabel(QStringLiteral("Version:"), 16, outer);
    versionLabel->setFixedWidth(100);
    version->addWidget(versionLabel, 0, 0);
    versionText_ = MakeLabel({}, 16, outer);
    version->addWidget(versionText_, 0, 1, Qt::AlignVCenter);
    rows->addLayout(version);

    noticeLabel_ = MakeLabel(QString::fromUtf8(NoticeText), 12, outer);
    // Wrapping makes the label's height depend on its width, which is what FitHeightToText
    // measures.
    noticeLabel_->setWordWrap(true);
    noticeLabel_->setContentsMargins(4, 2 + 10, 2, 2);
    rows->addWidget(noticeLabel_);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 20, 0, 0);
    buttons->addStretch();
    closeButton_ = new QPushButton(QStringLiteral("Close"), outer);
    SetAutomationId(closeButton_, QStringLiteral("CloseButton"));
    SetStyleClasses(closeButton_, QStringLiteral("regularButton"));
    // Keeps QDialog from making Close its default button, which Enter would press. Escape still
    // closes the dialog.
    closeButton_->setAutoDefault(false);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(closeButton_);
    rows->addLayout(buttons);
    // Takes up spare height at the bottom, so the rows stay together at the top when they need
    // less than the window has.
    rows->addStretch();
}

// The box keeps its width; where the application font is wider than the one
// the size was made for, the notice wraps and the box grows in height so no
// line is cut.
void BasicAboutDialogWindow::FitHeightToText() {
    // The layout reports the height it needs at the fixed width, margins and wrapped notice
    // included. A need of 180 keeps the height at 195, while 230 makes the window 230 high.
    const int needed = layout()->totalHeightForWidth(WindowWidth);
    setFixedSize(WindowWidth, std::max(WindowHeight, needed));
}

// Rewrites everything whichever property changed, so it can run at any time after BuildLayout.
void BasicAboutDialogWindow::Refresh() {
    nameText_->setText(ToQString(viewModel_->ApplicationName()));
    versionText_->setText(ToQString(viewModel_->VersionNumber()));
    const bool hasIcon = viewModel_->HasIconAsset();
    // A path whose image cannot be read still counts as an icon: the empty square is shown, not
    // the glyph. Without a path the old pixmap stays in the label, but hidden.
    if (hasIcon) iconImage_->setPixmap(LoadIcon(ToQString(viewModel_->IconAssetPath())));
    iconImage_->setVisible(hasIcon);
    iconGlyph_->setVisible(!hasIcon);
}

}  // namespace Ulzo::Dialogs
