#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QProgressBar;
class QPropertyAnimation;

namespace Vantel::Controls::Views {

// The progress of a running study: a bar with the percentage written over it.
// It fades in while the study runs and out when it stops, keeping its place in
// the layout either way. Display only: no input, no focus.
class ProgressIndicator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool IsRunning READ IsRunning WRITE SetIsRunning NOTIFY IsRunningChanged)
    Q_PROPERTY(int PercentComplete READ PercentComplete WRITE SetPercentComplete NOTIFY PercentCompleteChanged)

public:
    static constexpr int FadeMilliseconds = 300;

    explicit ProgressIndicator(QWidget* parent = nullptr);

    bool IsRunning() const { return isRunning_; }
    void SetIsRunning(bool isRunning);
    // The bar keeps to 0..100; the text shows the value as given.
    int PercentComplete() const { return percentComplete_; }
    void SetPercentComplete(int percent);

    // What the indicator reads, such as "42%".
    QString DisplayedText() const;
    double ContentOpacity() const;
    const QProgressBar& Bar() const { return *bar_; }

signals:
    void IsRunningChanged(bool isRunning);
    void PercentCompleteChanged(int percent);

private:
    void ApplyThemeColors();

    bool isRunning_ = false;
    int percentComplete_ = 0;
    QProgressBar* bar_;
    QLabel* number_;
    QLabel* percentSign_;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* fade_;
};

}  // namespace Vantel::Controls::Views
