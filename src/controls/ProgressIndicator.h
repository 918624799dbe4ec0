#pragma once

#include <QWidget>

class QVariantAnimation;

namespace Ulzo::Controls {

// The progress of a running study: a bar with the percentage written over it.
// It fades in while the study runs and out when it stops, keeping its place in
// the layout either way. Display only: no input, no focus.
//
// The bar, its fill and the text are painted here in one pass, at the fade's
// opacity. A progress bar and labels under an opacity effect repainted only
// the parts that changed, through the effect: on an X server the fill fell
// behind the number and a block of fill showed behind the digits alone.
class ProgressIndicator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool IsRunning READ IsRunning WRITE SetIsRunning NOTIFY IsRunningChanged)
    Q_PROPERTY(int PercentComplete READ PercentComplete WRITE SetPercentComplete NOTIFY PercentCompleteChanged)

public:
    static constexpr int FadeMilliseconds = 300;
    static constexpr int BarWidth = 165;
    static constexpr int BarHeight = 24;
    static constexpr int BarLeftMargin = 1;
    static constexpr int BorderWidth = 2;

    explicit ProgressIndicator(QWidget* parent = nullptr);

    bool IsRunning() const { return isRunning_; }
    void SetIsRunning(bool isRunning);
    // The bar keeps to 0..100; the text shows the value as given.
    int PercentComplete() const { return percentComplete_; }
    void SetPercentComplete(int percent);

    // What the indicator reads, such as "42%".
    QString DisplayedText() const;
    double ContentOpacity() const { return opacity_; }
    // The bar's value: the percentage held to 0..100.
    int BarValue() const;
    // The track's outline, whose inside the fill runs across.
    QRect BarRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void IsRunningChanged(bool isRunning);
    void PercentCompleteChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isRunning_ = false;
    int percentComplete_ = 0;
    double opacity_ = 0.0;
    QVariantAnimation* fade_;
};

}  // namespace Ulzo::Controls
