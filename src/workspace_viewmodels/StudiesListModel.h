#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "study_viewmodels/StudyViewModel.h"

namespace Ulzo::WorkspaceViewModels {

// The studies of a workspace in list order, as the studies list shows them:
// the name in Qt::DisplayRole and the study itself in StudyRole. Each change
// is announced as its own row signals (an append as the insertion of its row,
// a move as a row move), and a study's rename as dataChanged of its rows'
// names. Lives on the UI thread.
class StudiesListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using StudyViewModel = Ulzo::StudyViewModels::StudyViewModel;
    using StudyPtr = std::shared_ptr<StudyViewModel>;
    using const_iterator = std::vector<StudyPtr>::const_iterator;
    static constexpr int StudyRole = Qt::UserRole;

    explicit StudiesListModel(std::vector<StudyPtr> studies = {}, QObject* parent = nullptr);
    ~StudiesListModel() override;

    std::size_t Count() const { return studies_.size(); }
    bool Empty() const { return studies_.empty(); }
    const StudyPtr& operator[](std::size_t index) const { return studies_.at(index); }
    const_iterator begin() const { return studies_.begin(); }
    const_iterator end() const { return studies_.end(); }
    // The first row of the study, or -1.
    int RowOf(const StudyViewModel* study) const;
    // Null outside the rows.
    StudyPtr StudyAt(int row) const;

    void Add(StudyPtr study);
    void RemoveAt(std::size_t index);
    // The study at oldIndex ends at newIndex; the others keep their order.
    void Move(std::size_t oldIndex, std::size_t newIndex);
    void Clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // A study in the list twice is heard once; its connections end with
    // its scope when it leaves the list.
    void Hear(const StudyPtr& study);
    void ForgetLeavers();
    void OnRenamed(const StudyViewModel* study);

    std::vector<StudyPtr> studies_;
    std::map<const StudyViewModel*, std::unique_ptr<QObject>> scopes_;
};

}  // namespace Ulzo::WorkspaceViewModels

Q_DECLARE_METATYPE(Ulzo::WorkspaceViewModels::StudiesListModel::StudyPtr)
