#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QAbstractItemView;
class QVariantAnimation;
class QWidget;

namespace Ulzo::Resources {

// The hover fill of a list's rows, faded in over 0.12 s as the pointer comes
// onto a row and out again as it leaves, which a style sheet cannot animate.
// It is painted on the list's ground beneath the rows; a selected row shows
// its own accent fill instead.
class ListRowHoverFade final : public QObject {
    Q_OBJECT

public:
    static constexpr int FadeMilliseconds = 120;

    // Follows the rows of a list that wears "listBox", once; other widgets
    // are left alone.
    static void Follow(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Fade {
        QPersistentModelIndex Row;
        double Strength = 0;
        QVariantAnimation* Animation = nullptr;
    };

    explicit ListRowHoverFade(QAbstractItemView* view);
    void Hover(const QModelIndex& row);
    void Animate(Fade& fade, double to);
    void Paint();

    QAbstractItemView* view_;
    Fade entering_;
    Fade leaving_;
};

}  // namespace Ulzo::Resources
