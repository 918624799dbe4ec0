/*
 * Guards the closing of an editor window and handles its save shortcut. A close by the user is
 * held back while the editor has unsaved changes, and the view model's close command is queued in
 * its place. When the view model then requests the close, ApproveAndClose marks it as approved and
 * closeEvent lets it through. Both saving and closing commit open cell edits before they look at
 * the editor's state.
 */
#include "dialogs/Dialogs/SwissEph/ReferenceDataEditorWindow.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

#include "contracts/DataContext.h"
#include "contracts/ICloseRequester.h"
#include "controls/Views/ShortTypeName.h"
#include "dialogs/DialogServices/CloseOnRequest.h"
#include "core/Exceptions.h"

namespace Vantel::Dialogs::SwissEph {

using Controls::Contracts::ViewModels::IEditorViewModel;

ReferenceDataEditorWindow::ReferenceDataEditorWindow(QWidget* owner) : QWidget(owner, Qt::Window) {}

void ReferenceDataEditorWindow::AttachEditor(std::shared_ptr<IEditorViewModel> viewModel) {
    // All checks come before the editor is stored, so a refused view model leaves the window as it
    // was.
    if (!viewModel) throw ArgumentException("viewModel");
    if (!std::dynamic_pointer_cast<DialogServices::ICloseRequester>(viewModel))
        throw ArgumentException(Controls::Views::ShortTypeName(typeid(*viewModel)) +
                                " must implement ICloseRequester, or its close request reaches no window.");
    editor_ = std::move(viewModel);
    DialogServices::CloseOnRequest::SetAction(this, [this] { ApproveAndClose(); });
}

void ReferenceDataEditorWindow::ApproveAndClose() {
    // Must be set before close(), which runs closeEvent before it returns; otherwise unsaved
    // changes would hold this close back too.
    closeApproved_ = true;
    close();
}

void ReferenceDataEditorWindow::CommitOpenCellEdits() {
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        // The editor of the current cell, when one is open.
        QWidget* editor = view->indexWidget(view->currentIndex());
        // Views without an open editor on their current cell have nothing to commit.
        if (!editor) continue;
        // The view's own commit and close, as when the editor loses the focus.
        QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
        // Comes after the commit, because closing the editor first would discard the typed text.
        // Both slots are protected in QAbstractItemView, so they are called by name, and directly
        // so that the value is in the row before this method goes on.
        QMetaObject::invokeMethod(view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

void ReferenceDataEditorWindow::keyPressEvent(QKeyEvent* event) {
    const auto editor = Controls::Contracts::DataContext::As<IEditorViewModel>(this);
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier && editor) {
        CommitOpenCellEdits();
        // Asked after the commit, so the answer takes the text just typed into account. If saving
        // is not possible, the key goes to the base class.
        if (editor->SaveItemsCmd().CanExecute()) {
            editor->SaveItemsCmd().Execute();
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
    // Text committed just above can be what makes the editor dirty, so this check cannot come
    // earlier.
    if (!editor_ || !editor_->IsDirty()) return;
    event->ignore();
    // A second click while the command is queued or running is still refused but queues nothing
    // more, so the user is not asked twice.
    if (editor_->CloseWindowCmd().IsRunning() || closePending_) return;
    closePending_ = true;
    // Queued: the command may close this window, and a window cannot be closed
    // again from inside its own closing.
    QPointer<ReferenceDataEditorWindow> self = this;
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self) return;
            // Cleared before the command runs, since the command may close the window; if the user
            // stays, the next click can queue it again.
            self->closePending_ = false;
            self->editor_->CloseWindowCmd().Execute();
        },
        Qt::QueuedConnection);
}

}  // namespace Vantel::Dialogs::SwissEph
