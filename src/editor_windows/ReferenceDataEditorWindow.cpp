/*
 * Ties a window to its view model so that keys, the close box and closeRequested end in the same
 * commands. A close with unsaved changes takes two passes: closeEvent refuses the first and queues
 * the close command, and a later closeRequested reaches ApproveAndClose, whose close() comes
 * through closeEvent again and is let go.
 */
#include "editor_windows/ReferenceDataEditorWindow.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

namespace Ulzo::EditorWindows {

ReferenceDataEditorWindow::ReferenceDataEditorWindow(QWidget* owner) : QWidget(owner, Qt::Window) {}

void ReferenceDataEditorWindow::setViewModel(EditorViewModel* viewModel) {
    if (viewModel == editor_) return;
    // A replaced view model must no longer be able to close this window.
    if (editor_) disconnect(editor_, nullptr, this, nullptr);
    editor_ = viewModel;
    if (editor_) connect(editor_, &EditorViewModel::closeRequested, this, &ReferenceDataEditorWindow::ApproveAndClose);
}

void ReferenceDataEditorWindow::ApproveAndClose() {
    // Set before close(), because closeEvent runs inside that call and would refuse again while
    // the editor is still dirty.
    closeApproved_ = true;
    close();
}

void ReferenceDataEditorWindow::CommitOpenCellEdits() {
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        // The editor of the current cell, when one is open.
        QWidget* editor = view->indexWidget(view->currentIndex());
        if (!editor) continue;
        // The view's own commit and close, as when the editor loses the focus.
        QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

void ReferenceDataEditorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier && editor_) {
        CommitOpenCellEdits();
        // Asked after the commit, since the committed text may change the answer. When saving is
        // not possible the key goes on to QWidget.
        if (editor_->SaveItemsCmd().CanExecute()) {
            editor_->SaveItemsCmd().Execute();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ReferenceDataEditorWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!event->isAccepted() || closeApproved_) return;
    CommitOpenCellEdits();
    // Read after the commit: the text just committed may be the only unsaved change.
    if (!editor_ || !editor_->IsDirty()) return;
    event->ignore();
    // Further clicks while the command is queued or running are refused without queuing it twice.
    if (editor_->CloseWindowCmd().IsRunning() || closePending_) return;
    closePending_ = true;
    // Queued: the command may close this window, and a window cannot be closed
    // again from inside its own closing.
    QPointer<ReferenceDataEditorWindow> self = this;
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self) return;
            // Cleared before the command runs, so that a close the user backs out of can be tried
            // again.
            self->closePending_ = false;
            if (self->editor_) self->editor_->CloseWindowCmd().Execute();
        },
        Qt::QueuedConnection);
}

}  // namespace Ulzo::EditorWindows
