#pragma once

#include <QString>
#include <functional>
#include <map>

#include "study_lists/CheckRowDelegate.h"

class QListView;
class QVariantAnimation;

namespace Ulzo::StudyLists {

// Draws the bodies list's group headers (a chevron that turns a quarter to
// point down while the group is open, and the group's name in semibold) and
// fades in the body rows that an expansion reveals. Both motions are short:
// the chevron turns in 0.15 s at an even pace, entering rows fade in over
// 0.15 s, fast at first and slow at the end.
class BodyGroupRowDelegate final : public CheckRowDelegate {
    Q_OBJECT

public:
    static constexpr int TurnMilliseconds = 150;
    static constexpr int EntranceMilliseconds = 150;

    // Whether a body row fades in with the entrance under way.
    using IsEntering = std::function<bool(const QModelIndex& index)>;

    BodyGroupRowDelegate(QListView* view, IsEntering isEntering);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Turns the chevron of a group (by its automation id) towards its
    // position for the new state, from wherever it stands.
    void TurnChevron(const QString& group, bool expanded);
    // Degrees clockwise from pointing right: 0 collapsed, 90 expanded.
    double ChevronAngle(const QString& group, bool expanded) const;

    // Fades the entering rows in from transparent.
    void StartEntrance();
    double EntranceOpacity() const { return entrance_; }

private:
    void PaintGroupRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QListView* view_;
    IsEntering isEntering_;
    std::map<QString, double> angles_;
    std::map<QString, QVariantAnimation*> turns_;
    QVariantAnimation* entranceAnimation_;
    double entrance_ = 1;
};

}  // namespace Ulzo::StudyLists
