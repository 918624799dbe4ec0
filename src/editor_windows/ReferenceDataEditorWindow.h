#pragma once

#include <QPointer>
#include <QWidget>

#include "editors/EditorViewModel.h"

namespace Ulzo::EditorWindows {

// The window of a reference-data editor. Its view model closes it through
// closeRequested; Ctrl+S saves; and the close box, with unsaved changes, runs
// the view model's close command (which asks about them) instead of closing.
// Open cell edits are committed first in both cases, so typed text is never
// lost to a save or a close.
class ReferenceDataEditorWindow : public QWidget {
public:
    explicit ReferenceDataEditorWindow(QWidget* owner = nullptr);

    using EditorViewModel = Editors::EditorViewModel;

    EditorViewModel* viewModel() const { return editor_; }
    // The editor whose commands the keys and the close box run, and whose
    // close request closes the window; not owned.
    void setViewModel(EditorViewModel* viewModel);

protected:

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApproveAndClose();
    void CommitOpenCellEdits();

    QPointer<EditorViewModel> editor_;
    bool closeApproved_ = false;
    // A close box click whose close command is queued but not yet running.
    bool closePending_ = false;
};

}  // namespace Ulzo::EditorWindows
