#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <functional>
#include <memory>
#include <vector>

#include "shell/viewmodels/WorkspaceViewModelBase.h"
#include "contracts/DataContext.h"

namespace Ulzo::Views {

// The studies of a workspace as list rows: the name, the icon of the study's
// kind, and the study itself (as a data context) in Qt::UserRole. Follows the
// collection and every study's name.
class StudiesListModel final : public QAbstractListModel {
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
    void RowsRebuilt();

private:
    void Detach();
    void Rebuild();
    void SubscribeToNames();
    void UnsubscribeFromNames();

    IconProvider iconProvider_;
    std::shared_ptr<Collection> studies_;
    Vantel::Library::SubscriptionId collectionSubscription_ = 0;
    std::vector<std::pair<StudyPtr, Vantel::Library::SubscriptionId>> nameSubscriptions_;
};

}  // namespace Ulzo::Views
