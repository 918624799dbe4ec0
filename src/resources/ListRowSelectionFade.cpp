#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QItemSelectionModel>
#include <QListView>
#include <QObject>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "WidgetFollowers.h"
#include "controls/WidgetMarkers.h"
#include "resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowedProperty = "ulzoRowSelectionFade";
constexpr int FrameMilliseconds = 15;

// The accent fill of a list's selected rows, faded in over 0.12 s as a row
// becomes selected and out again as it stops being so, which a style sheet
// cannot animate. It is painted on the list's ground beneath the rows.
// Changes are read from what the rows showed at the last paint, so a new
// selection model (a new model) needs no wiring, and rows first seen (the
// list shown, scrolled) show their state at once.
class ListRowSelectionFade final : public QObject {
    Q_OBJECT

public:
    static constexpr int FadeMilliseconds = 120;
    static constexpr double FillOpacity = 0.6;

    explicit ListRowSelectionFade(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Fade {
        QPersistentModelIndex Row;
        double From = 0;
        double To = 0;
        qint64 Start = 0;
    };

    double FadedStrength(const Fade& fade) const;
    double Strength(const QModelIndex& row, bool selected, bool seenBefore, bool wasSelected);
    void Paint();

    QAbstractItemView* view_;
    QTimer* frames_;
    QElapsedTimer clock_;
    std::vector<Fade> fades_;
    QHash<QPersistentModelIndex, bool> shown_;
};

ListRowSelectionFade::ListRowSelectionFade(QAbstractItemView* view)
    : QObject(view), view_(view), frames_(new QTimer(this)) {
    clock_.start();
    frames_->setInterval(FrameMilliseconds);
    connect(frames_, &QTimer::timeout, this, [this] { view_->viewport()->update(); });
    view->viewport()->installEventFilter(this);
}

double ListRowSelectionFade::FadedStrength(const Fade& fade) const {
    const double progress = std::clamp(double(clock_.elapsed() - fade.Start) / FadeMilliseconds, 0.0, 1.0);
    return fade.From + (fade.To - fade.From) * progress;
}

double ListRowSelectionFade::Strength(const QModelIndex& row, bool selected, bool seenBefore, bool wasSelected) {
    auto fade = std::ranges::find(fades_, QPersistentModelIndex(row), &Fade::Row);
    const double target = selected ? 1 : 0;
    if (seenBefore && wasSelected != selected) {
        // A row turned back midway fades back from where it stands.
        const double now = fade != fades_.end() ? FadedStrength(*fade) : (wasSelected ? 1 : 0);
        if (fade == fades_.end()) fade = fades_.insert(fades_.end(), Fade{row});
        *fade = Fade{row, now, target, clock_.elapsed()};
    }
    return fade != fades_.end() ? FadedStrength(*fade) : target;
}

void ListRowSelectionFade::Paint() {
    const QAbstractItemModel* model = view_->model();
    if (!model) return;
    const QItemSelectionModel* selection = view_->selectionModel();
    const auto* list = qobject_cast<const QListView*>(view_);
    const int column = list ? list->modelColumn() : 0;
    const QRect visible = view_->viewport()->rect();
    QColor fill = AppTheme::Instance().Color("SystemAccentColorLight2");
    fill.setAlphaF(FillOpacity);

    QPainter painter(view_->viewport());
    QHash<QPersistentModelIndex, bool> shown;
    for (int row = 0, rows = model->rowCount(view_->rootIndex()); row < rows; ++row) {
        const QModelIndex index = model->index(row, column, view_->rootIndex());
        const QRect area = view_->visualRect(index);
        if (!area.intersects(visible)) continue;
        const bool selected = selection && selection->isSelected(index);
        const auto before = shown_.constFind(index);
        const double strength = Strength(index, selected, before != shown_.cend(), before != shown_.cend() && *before);
        shown.insert(index, selected);
        if (strength <= 0) continue;
        painter.setOpacity(strength);
        painter.fillRect(area, fill);
    }
    shown_ = std::move(shown);
    std::erase_if(fades_, [this](const Fade& fade) {
        return !fade.Row.isValid() || clock_.elapsed() - fade.Start >= FadeMilliseconds;
    });
    if (fades_.empty())
        frames_->stop();
    else if (!frames_->isActive())
        frames_->start();
}

bool ListRowSelectionFade::eventFilter(QObject*, QEvent* event) {
    // Before the rows, so they draw over the fill.
    if (event->type() == QEvent::Paint) Paint();
    return false;
}

}  // namespace

void FollowListRowSelectionFade(QWidget* widget) {
    FollowOnce<ListRowSelectionFade, QAbstractItemView>(widget, FollowedProperty, QStringLiteral("listBox"));
}

}  // namespace Ulzo::Resources

#include "ListRowSelectionFade.moc"
