#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPersistentModelIndex>
#include <vector>

class QAbstractItemView;
class QTimer;
class QWidget;

namespace Ulzo::Resources {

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

    // Follows the rows of a list that wears "listBox", once; other widgets
    // are left alone.
    static void Follow(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Fade {
        QPersistentModelIndex Row;
        double From = 0;
        double To = 0;
        qint64 Start = 0;
    };

    explicit ListRowSelectionFade(QAbstractItemView* view);
    double FadedStrength(const Fade& fade) const;
    double Strength(const QModelIndex& row, bool selected, bool seenBefore, bool wasSelected);
    void Paint();

    QAbstractItemView* view_;
    QTimer* frames_;
    QElapsedTimer clock_;
    std::vector<Fade> fades_;
    QHash<QPersistentModelIndex, bool> shown_;
};

}  // namespace Ulzo::Resources
