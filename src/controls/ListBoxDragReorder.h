#pragma once

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "controls/DragGhost.h"
#include "controls/EventFilterFunction.h"
#include "controls/ListItems.h"
#include "core/Exceptions.h"
#include "core/Logging.h"

namespace Ulzo::Controls {

// The platform's drag and drop refused or aborted a drag.
class DragDropPlatformException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reorders a list by dragging an item with the mouse: a ghost of the item
// follows the pointer over an overlay, and dropping it on another item (or
// below the last one) reports the move. The list is not changed here: the
// owner is told (from, to) and moves the item in its own collection. The items
// are the rows' data in itemRole, of type T.
template <class T>
class ListBoxDragReorder final {
public:
    using GhostContentFactory = std::function<QWidget*(const T& item)>;
    using MoveCallback = std::function<void(int from, int to)>;
    // Runs a drag-and-drop from source with data, returning when it has ended.
    using DragStarter = std::function<void(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions allowed)>;

    // The payload travels under a type of this program's own, never as text,
    // so a drop on another application's window takes nothing from it.
    static constexpr const char* DragMimeType = "application/x-vantel-list-reorder";
    static constexpr const char* DragText = "listBoxDragReorder";
    // A drag starts once the pointer has moved further than this from the press.
    static constexpr double DragThreshold = 4;

    ListBoxDragReorder(QListView* listBox, QWidget* overlay, int ghostWidth, GhostContentFactory ghostContentFactory,
                       MoveCallback moveCallback, DragStarter dragStarter = {}, int itemRole = Qt::UserRole)
        : listBox_(listBox),
          overlay_(overlay),
          ghostWidth_(ghostWidth),
          ghostContentFactory_(std::move(ghostContentFactory)),
          moveCallback_(std::move(moveCallback)),
          dragStarter_(dragStarter ? std::move(dragStarter) : PlatformDrag),
          itemRole_(itemRole) {
        if (!listBox_) throw Core::ArgumentException("listBox");
        if (!overlay_) throw Core::ArgumentException("overlay");
        if (!moveCallback_) throw Core::ArgumentException("moveCallback");
        listBox_->setDragDropMode(QAbstractItemView::NoDragDrop);
        listBox_->viewport()->setAcceptDrops(true);
        filter_ = new EventFilterFunction(listBox_->viewport(), [this](QObject*, QEvent* event) { return OnEvent(event); });
    }
    ~ListBoxDragReorder() {
        *alive_ = false;
        if (filter_) filter_->Detach();
    }
    ListBoxDragReorder(const ListBoxDragReorder&) = delete;
    ListBoxDragReorder& operator=(const ListBoxDragReorder&) = delete;

    // Set once, right after construction; without it drag failures go unlogged.
    void SetLogger(Core::Logger logger) { logger_ = std::move(logger); }

    bool IsDragging() const { return dragged_.has_value(); }
    const QFrame* Ghost() const { return ghost_; }

private:
    static void PlatformDrag(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions allowed) {
        auto* drag = new QDrag(source);
        drag->setMimeData(data.release());
        drag->exec(allowed);
        drag->deleteLater();
    }

    QPointF InWindow(QPointF viewportPoint) const {
        return listBox_->viewport()->mapTo(listBox_->window(), viewportPoint);
    }
    QPointF InOverlay(QPointF viewportPoint) const {
        return overlay_->mapFromGlobal(listBox_->viewport()->mapToGlobal(viewportPoint));
    }

    bool OnEvent(QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            OnPointerPressed(static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::MouseButtonRelease:
            pressed_.reset();
            return false;
        case QEvent::MouseMove:
            return OnPointerMoved(static_cast<QMouseEvent*>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
            OnDragOver(static_cast<QDragMoveEvent*>(event), event->type() == QEvent::DragMove);
            return true;
        case QEvent::Drop:
            OnDrop(static_cast<QDropEvent*>(event));
            return true;
        default:
            return false;
        }
    }

    void OnPointerPressed(QMouseEvent* event) {
        pressed_.reset();
        if (!(event->buttons() & Qt::LeftButton)) return;
        const QModelIndex index = listBox_->indexAt(event->position().toPoint());
        const auto item = ItemAt<T>(index, itemRole_);
        if (!item) return;
        pressed_ = item;
        pressPoint_ = InWindow(event->position());
        const QPointF itemOrigin = InWindow(listBox_->visualRect(index).topLeft());
        grabOffset_ = pressPoint_.x() - itemOrigin.x();
    }

    bool OnPointerMoved(QMouseEvent* event) {
        if (!pressed_) return false;
        const QPointF point = InWindow(event->position());
        if (std::abs(point.x() - pressPoint_.x()) <= DragThreshold && std::abs(point.y() - pressPoint_.y()) <= DragThreshold) {
            return false;
        }
        firstDragOverSeen_ = false;
        const T candidate = *pressed_;
        pressed_.reset();
        RunDrag(candidate, event->position());
        return true;
    }

    void RunDrag(const T& candidate, QPointF viewportPoint) {
        if (ghostContentFactory_) {
            if (QWidget* content = ghostContentFactory_(candidate)) {
                ghost_ = DragGhost::Show(overlay_, ghostWidth_, content, InOverlay(viewportPoint), grabOffset_);
            }
        }
        dragged_ = candidate;
        auto data = std::make_unique<QMimeData>();
        data->setData(QString::fromLatin1(DragMimeType), QByteArray(DragText));
        // The drag runs a nested event loop, in which the owner may drop this object.
        const std::shared_ptr<bool> alive = alive_;
        try {
            dragStarter_(listBox_->viewport(), std::move(data), Qt::MoveAction);
        } catch (const DragDropPlatformException&) {
            if (*alive && logger_) {
                logger_->Log(Core::LogLevel::Warning, std::current_exception(),
                             "List reorder drag was aborted by the drag-drop subsystem");
            }
        } catch (...) {
            if (*alive && logger_) logger_->LogError(std::current_exception(), "List reorder drag-and-drop failed");
        }
        if (!*alive) return;
        if (ghost_) delete ghost_.data();
        ghost_ = nullptr;
        dragged_.reset();
    }

    static bool IsOurs(const QDropEvent& event) {
        return event.mimeData() && event.mimeData()->hasFormat(QString::fromLatin1(DragMimeType));
    }

    void OnDragOver(QDragMoveEvent* event, bool isMove) {
        if (!dragged_ || !IsOurs(*event)) {
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            return;
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
        if (!isMove || !ghost_) return;
        // The ghost was placed at the pointer when the drag began.
        if (!firstDragOverSeen_) {
            firstDragOverSeen_ = true;
            return;
        }
        DragGhost::MoveTo(ghost_, InOverlay(event->position()), grabOffset_);
    }

    void OnDrop(QDropEvent* event) {
        const auto target = ItemAt<T>(listBox_->indexAt(event->position().toPoint()), itemRole_);
        if (!dragged_ || !IsOurs(*event) || !listBox_->model()) {
            event->ignore();
            return;
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
        const int from = RowOf<T>(*listBox_, *dragged_, itemRole_);
        // Dropped on empty space below the items: to the end.
        const int to =
            target ? RowOf<T>(*listBox_, *target, itemRole_) : listBox_->model()->rowCount(listBox_->rootIndex()) - 1;
        if (from >= 0 && to >= 0 && from != to) moveCallback_(from, to);
    }

    QPointer<QListView> listBox_;
    QPointer<QWidget> overlay_;
    int ghostWidth_;
    GhostContentFactory ghostContentFactory_;
    MoveCallback moveCallback_;
    DragStarter dragStarter_;
    int itemRole_;
    std::optional<Core::Logger> logger_;
    QPointer<EventFilterFunction> filter_;

    std::optional<T> pressed_;
    QPointF pressPoint_;
    double grabOffset_ = 0;
    QPointer<QFrame> ghost_;
    std::optional<T> dragged_;
    bool firstDragOverSeen_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Ulzo::Controls
