#pragma once

#include <QObject>

#include "HandOverFade.h"

class QTabBar;
class QWidget;

namespace Ulzo::Resources {

// The accent line under the selected tab of a "regularTabControl", faded in
// over 0.15 s on the tab that becomes selected and out on the one left, which
// a style sheet cannot animate. The tabs are transparent, so it is painted
// on the tab bar beneath them.
class TabSelectionLineFade final : public QObject {
    Q_OBJECT

public:
    static constexpr int FadeMilliseconds = 150;
    static constexpr int LineHeight = 2;

    // Follows the tab bar of a tab widget that wears "regularTabControl",
    // once; other widgets are left alone.
    static void Follow(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TabSelectionLineFade(QTabBar* bar);
    void Select(int tab);
    void Paint();

    QTabBar* bar_;
    HandOverFade<int> selected_;
};

}  // namespace Ulzo::Resources
