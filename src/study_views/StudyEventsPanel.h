#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace Ulzo::Controls {
class ProgressIndicator;
}
namespace Ulzo::StudyViewModels {
class StudyEventsViewModel;
}

namespace Ulzo::StudyViews {

class CommandButtonBinding;
class EventChoicesRow;
class EventsListColumnFit;

// A study's Events tab: the choice of events, Find and Cancel with the
// search's progress, the list of what was found (sortable by any column,
// filtered by body and kind) and its Export and Copy. Without a view model
// it shows an empty list and does nothing.
class StudyEventsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit StudyEventsPanel(QWidget* parent = nullptr);
    ~StudyEventsPanel() override;

    // Whoever sets it keeps it alive until it is replaced or the panel goes.
    void setViewModel(StudyViewModels::StudyEventsViewModel* events);

    EventChoicesRow* Choices = nullptr;
    QPushButton* FindButton = nullptr;
    QPushButton* CancelButton = nullptr;
    Controls::ProgressIndicator* Progress = nullptr;
    QLabel* Summary = nullptr;
    QComboBox* BodyFilter = nullptr;
    QComboBox* KindFilter = nullptr;
    QTableView* List = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* CopyButton = nullptr;

    // The table model's rows of the selected events, in the order shown.
    std::vector<int> SelectedRows() const;
    void CopySelection();

private:
    QWidget* BuildActionRow();
    QWidget* BuildFilterRow();
    void Read();
    // The bodies the found events name, for the body filter.
    void FillBodyFilter();
    void ApplyFilters();
    void RefreshCopy();

    QPointer<StudyViewModels::StudyEventsViewModel> events_;
    // The parent of the connections to the view model, replaced when rebound.
    QObject* scope_ = nullptr;
    CommandButtonBinding* findBinding_ = nullptr;
    CommandButtonBinding* cancelBinding_ = nullptr;
    CommandButtonBinding* exportBinding_ = nullptr;
    EventsListColumnFit* columnFit_ = nullptr;
};

}  // namespace Ulzo::StudyViews
