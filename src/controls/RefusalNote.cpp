#include "controls/RefusalNote.h"

#include <QApplication>
#include <algorithm>

#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

namespace {

// Wide enough for a sentence or two, narrow enough to stay near the field.
constexpr int MaxWidth = 360;
constexpr int Gap = 2;

}  // namespace

RefusalNote* RefusalNote::Find(const QWidget& field) {
    const QWidget* window = field.window();
    if (!window) return nullptr;
    for (auto* note : window->findChildren<RefusalNote*>(Qt::FindDirectChildrenOnly))
        if (note->field_ == &field) return note;
    return nullptr;
}

RefusalNote* RefusalNote::For(QWidget& field) {
    if (auto* note = Find(field)) return note;
    if (!field.window() || field.window() == &field) return nullptr;
    return new RefusalNote(field);
}

RefusalNote::RefusalNote(QWidget& field) : QLabel(field.window()), field_(&field) {
    setObjectName(QStringLiteral("RefusalNote"));
    SetStyleClasses(this, QString::fromLatin1(StyleClass));
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    connect(&field, &QObject::destroyed, this, &QObject::deleteLater);
    connect(qApp, &QApplication::focusChanged, this, [this] { Follow(); });
}

void RefusalNote::SetReason(const QString& reason) {
    withdrawn_ = false;
    if (text() != reason) setText(reason);
    Follow();
}

void RefusalNote::Withdraw() {
    withdrawn_ = true;
    hide();
}

bool RefusalNote::FieldHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return field_ && focus && (focus == field_ || field_->isAncestorOf(focus));
}

void RefusalNote::Follow() {
    if (withdrawn_ || !field_ || !field_->isVisible() || !FieldHasFocus()) {
        hide();
        return;
    }
    PlaceBelowField();
    show();
    raise();
}

void RefusalNote::PlaceBelowField() {
    // The field may have moved to another window since the note was made.
    QWidget* window = field_->window();
    if (parentWidget() != window) setParent(window);
    // One line where it fits, as wide as the field at least; wrapped beyond.
    setWordWrap(false);
    const int oneLine = sizeHint().width();
    setWordWrap(true);
    const int noteWidth = std::max(std::min(oneLine, MaxWidth), std::min(field_->width(), MaxWidth));
    resize(noteWidth, heightForWidth(noteWidth));
    QPoint at = field_->mapTo(window, QPoint(0, field_->height() + Gap));
    // Above the field where the window ends below it.
    if (at.y() + height() > window->height()) at.setY(field_->mapTo(window, QPoint(0, 0)).y() - Gap - height());
    at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - width())));
    move(at);
}

}  // namespace Ulzo::Controls
