#pragma once

#include <QWidget>
#include <memory>

#include "contracts/IEditorViewModel.h"

namespace Vantel::Dialogs::SwissEph {

// The window of a reference-data editor. Its view model closes it through
// CloseRequested; Ctrl+S saves; and the close box, with unsaved changes, runs
// the view model's close command (which asks about them) instead of closing.
// Open cell edits are committed first in both cases, so typed text is never
// lost to a save or a close.
class ReferenceDataEditorWindow : public QWidget {
public:
    explicit ReferenceDataEditorWindow(QWidget* owner = nullptr);

protected:
    // The view model must be an ICloseRequester too; ArgumentException otherwise.
    void AttachEditor(std::shared_ptr<Controls::Contracts::ViewModels::IEditorViewModel> viewModel);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApproveAndClose();
    void CommitOpenCellEdits();

    std::shared_ptr<Controls::Contracts::ViewModels::IEditorViewModel> editor_;
    bool closeApproved_ = false;
    // A close box click whose close command is queued but not yet running.
    bool closePending_ = false;
};

}  // namespace Vantel::Dialogs::SwissEph
