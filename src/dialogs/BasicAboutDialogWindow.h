#pragma once

#include <QDialog>
#include <memory>

#include "dialogs/BasicAboutDialogViewModel.h"

class QLabel;
class QPushButton;

namespace Ulzo::DialogServices {
class PathIcon;
}

namespace Ulzo::Dialogs {

// The about box: the application's icon (its image, or the "AppIconGeometry"
// glyph when it has none), name and version, a notice line and Close.
class BasicAboutDialogWindow final : public QDialog {
public:
    static constexpr const char* NoticeText = "Positions are computed with the Swiss Ephemeris.";

    explicit BasicAboutDialogWindow(std::shared_ptr<BasicAboutDialogViewModel> viewModel, QWidget* owner = nullptr);
    ~BasicAboutDialogWindow() override;

    QLabel* ApplicationIconImage() const { return iconImage_; }
    DialogServices::PathIcon* ApplicationIconGlyph() const { return iconGlyph_; }
    QLabel* ApplicationNameText() const { return nameText_; }
    QLabel* VersionText() const { return versionText_; }
    QLabel* NoticeLabel() const { return noticeLabel_; }
    QPushButton* CloseButton() const { return closeButton_; }

private:
    void BuildLayout();
    void Refresh();
    void FitHeightToText();

    std::shared_ptr<BasicAboutDialogViewModel> viewModel_;
    QLabel* iconImage_ = nullptr;
    DialogServices::PathIcon* iconGlyph_ = nullptr;
    QLabel* nameText_ = nullptr;
    QLabel* versionText_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace Ulzo::Dialogs
