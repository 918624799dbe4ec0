#include "dialog_services/WindowStartupLocation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Ulzo::DialogServices {

void PlaceWindow(QWidget* window, WindowStartupLocation location) {
    if (location == WindowStartupLocation::Manual) return;
    // A window given a size keeps it, grown where its content needs more; one
    // without takes the size its content asks for.
    if (window->testAttribute(Qt::WA_Resized))
        window->resize(window->size().expandedTo(window->sizeHint()));
    else
        window->adjustSize();
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QRect area;
    if (location == WindowStartupLocation::CenterOwner && owner) {
        area = owner->frameGeometry();
    } else {
        const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        area = screen->availableGeometry();
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

}  // namespace Ulzo::DialogServices
