#pragma once

#include <QComboBox>

namespace Vantel::Controls::Input {

// A combo box that announces its list opening and closing, whichever way it
// closes (a choice, Escape, a click outside).
class DropdownComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit DropdownComboBox(QWidget* parent = nullptr);

    bool IsDropDownOpen() const;
    void showPopup() override;

signals:
    void DropDownOpened();
    void DropDownClosed();

protected:
    // Its text is the overlaid text box's; the chevron is drawn here.
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* PopupWindow() const;
};

}  // namespace Vantel::Controls::Input
