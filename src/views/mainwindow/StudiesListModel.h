#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <functional>
#include <memory>
#include <vector>

#include "contracts/DataContext.h"
#include "controls/Views/CollectionRowsModel.h"
#include "controls/Views/RowPropertyWatch.h"
#include "shell/viewmodels/WorkspaceViewModel.h"

namespace Ulzo::Views {

// The studies of a workspace as list rows: the name, the icon of the study's
// kind, and the study itself (as a data context) in Qt::UserRole. Follows the
// collection change by change, and every study's name.
class StudiesListModel final : public Vantel::Controls::Views::CollectionRowsModel<QAbstractListModel> {
    Q_OBJECT

public:
    using Collection = Vantel::AppShell::ViewModels::StudyViewModelCollection;
    using StudyPtr = Vantel::AppShell::ViewModels::StudyViewModelPtr;
    using IconProvider = std::function<QIcon(const StudyPtr&)>;
    static constexpr int StudyRole = Qt::UserRole;

    explicit StudiesListModel(IconProvider iconProvider, QObject* parent = nullptr);
    ~StudiesListModel() override;

    // Null shows nothing.
    void SetSource(std::shared_ptr<Collection> studies);
    const std::shared_ptr<Collection>& Source() const { return studies_; }

    // The row of the study, or -1.
    int RowOf(const StudyPtr& study) const;
    StudyPtr StudyAt(int row) const;
    // Icons are drawn again, for a theme switch.
    void RefreshIcons();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // After every change of the rows: the owner puts the selection back.
    void RowsChanged();

private:
    void OnRowsChanged(const CollectionChange& change) override;
    void OnStudyChanged(const void* study, std::string_view propertyName);

    IconProvider iconProvider_;
    std::shared_ptr<Collection> studies_;
    Vantel::Controls::Views::RowPropertyWatch names_;
};

}  // namespace Ulzo::Views
