#pragma once

#include <QObject>

class QAbstractButton;
class QVariantAnimation;
class QWidget;

namespace Ulzo::Resources {

// The fill of a menu-item button, which a style sheet cannot fade: it comes
// in over 0.075 s while the pointer is over the button or it has the focus,
// and goes out the same way when both end, when the button is pressed and
// when it is disabled. It is painted beneath the button's caption.
class MenuItemButtonFade final : public QObject {
    Q_OBJECT

public:
    static constexpr int FadeMilliseconds = 75;

    // Follows a button that wears "menuItemButton", once; other widgets are
    // left alone.
    static void Follow(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MenuItemButtonFade(QAbstractButton* button);
    void Aim();

    QAbstractButton* button_;
    QVariantAnimation* fade_;
    double strength_ = 0;
    bool lit_ = false;
};

}  // namespace Ulzo::Resources
