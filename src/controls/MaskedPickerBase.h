#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "objectmodel/Command.h"

class QAbstractButton;
class QFocusEvent;
class QKeyEvent;
class QLineEdit;

namespace Ulzo::Controls {
class Popup;
}

namespace Ulzo::Controls {

class ChevronTurn;
class EntryFrameTransition;

// What the masked date and time pickers share: a masked text box whose text
// is committed on Enter and when it loses focus, a drop-down button that
// opens a light-dismissed popup, select-all when the box gets focus, and the
// keys Enter, Escape and Alt+Down.
//
// The picker's look comes from its template, which builds the parts inside a
// root widget and names them: "PART_MaskedTextBox" (a line edit),
// "PART_DropDownButton" (a button), "PART_Popup" (a Primitives::Popup) and
// the popup's content part of each picker. Any part may be missing; what
// needs a missing part does nothing.
class MaskedPickerBase : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool IsLocked READ IsLocked WRITE SetIsLocked NOTIFY IsLockedChanged)

public:
    // Builds the parts in `root`; `picker` is where the popup is placed.
    using Template = std::function<void(QWidget& root, QWidget& picker)>;

    ~MaskedPickerBase() override;

    // Replaces the parts: detaches from the old ones, builds and looks up the new.
    void ApplyTemplate(const Template& pickerTemplate);

    // A locked picker is disabled as a whole.
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    // Run without a parameter after Enter has committed the text; not owned,
    // and must outlive the picker or be replaced first.
    ObjectModel::Command* EnterCommand() const { return enterCommand_; }
    void SetEnterCommand(ObjectModel::Command* command);

    // As high as every entry control; as wide as the parts need.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QLineEdit* MaskedTextBox() const;
    QAbstractButton* DropDownButton() const;
    Popup* DropDownPopup() const;

signals:
    void IsLockedChanged(bool locked);

protected:
    explicit MaskedPickerBase(QWidget* parent);

    // The text box, button and popup every template builds the same way; the
    // button carries `buttonTheme` as its style class. Returns the popup for
    // the caller to fill.
    static Popup* BuildCommonParts(QWidget& root, QWidget& picker, QLineEdit* textBox, const QString& buttonTheme);

    // The popup's content part of each picker.
    virtual void AttachContentPart(QWidget& root) = 0;
    virtual void DetachContentPart() = 0;
    virtual void UpdateText() = 0;
    virtual void CommitText() = 0;
    virtual void OpenPopup() = 0;

    // Keys the text box left unhandled come up to the picker: Enter and Escape.
    void keyPressEvent(QKeyEvent* event) override;
    // The shared field and frame behind the text box and the button.
    void paintEvent(QPaintEvent* event) override;
    // What the picker watches on its text box: focus, pointer presses and
    // Alt+Down, which opens the popup before the box could take it as Down.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The committed text was turned down and has gone back to the value: the
    // frame takes the error colour and the reason shows as a tooltip until the
    // text is edited or a value is set (see ShowRefusal).
    void Refuse(const QString& reason);
    bool IsPopupOpen() const;
    void ClosePopup();
    // Runs `update` unless an update of the text is already underway, so that
    // the text box's own change signals cannot commit half-written text.
    void UpdateTextGuarded(const std::function<void()>& update);
    bool IsUpdatingText() const { return updatingText_; }

private:
    void DetachParts();
    void OnMaskedTextBoxGotFocus(const QFocusEvent& event);
    void OnMaskedTextBoxPointerReleased();
    void OnMaskedTextBoxLostFocus();
    void OnDropDownButtonClick();
    void SelectAllDeferred();

    QWidget* templateRoot_ = nullptr;
    QPointer<QLineEdit> textBox_;
    QPointer<QAbstractButton> dropDownButton_;
    QPointer<Popup> popup_;
    ChevronTurn* chevronTurn_;
    EntryFrameTransition* frameTransition_;
    std::vector<QMetaObject::Connection> partConnections_;

    bool isLocked_ = false;
    ObjectModel::Command* enterCommand_ = nullptr;
    bool updatingText_ = false;
    bool pointerPressed_ = false;
    bool selectAllPending_ = false;
};

}  // namespace Ulzo::Controls
