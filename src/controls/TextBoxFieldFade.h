#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

namespace Ulzo::Controls {

class EntryFrameTransition;

// The field and frame of an editable text box ("regularTextBox"), which the
// style sheet draws at rest: a change between rest, pointer over, focus and
// disabled blends over 0.1 s. While it blends the box carries the property
// "fieldFading", under which the sheet leaves field and frame transparent,
// and the blend is painted beneath the box's own painting; once it has
// settled the sheet draws the new look again.
class TextBoxFieldFade final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* FadingProperty = "fieldFading";

    // Follows a line edit that wears "regularTextBox", once; other widgets are left alone.
    static void Follow(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TextBoxFieldFade(QLineEdit& box);
    void OnStateChanged();
    void SetFading(bool fading);

    QLineEdit& box_;
    EntryFrameTransition* transition_;
};

}  // namespace Ulzo::Controls
