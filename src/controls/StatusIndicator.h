#pragma once

#include <QWidget>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;

namespace Ulzo::Controls {

class StatusLamp;

// A lamp with a caption: green when the status is on, red when off, amber
// while there is none yet. Display only: no input, no focus.
class StatusIndicator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText NOTIFY TextChanged)
    Q_PROPERTY(int Size READ Size WRITE SetSize NOTIFY SizeChanged)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible NOTIFY VisibleChanged)
    Q_PROPERTY(double Opacity READ Opacity WRITE SetOpacity NOTIFY OpacityChanged)

public:
    static constexpr int DefaultSize = 18;
    // The style class under which opacity changes fade instead of jumping.
    static constexpr const char* FadingClass = "fadingStatusIndicator";
    static constexpr int FadeMilliseconds = 300;

    explicit StatusIndicator(QWidget* parent = nullptr);

    std::optional<bool> Status() const { return status_; }
    void SetStatus(std::optional<bool> status);
    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    // Width and height of the lamp, and its minimum size.
    int Size() const { return size_; }
    void SetSize(int size);
    // Shows or hides lamp and caption together.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // The opacity of lamp and caption together; with the fading class it is
    // reached over FadeMilliseconds, linearly, from wherever it stands.
    double Opacity() const { return opacity_; }
    void SetOpacity(double opacity);
    // The opacity drawn at this moment, on the way to Opacity().
    double DisplayedOpacity() const;

    StatusLamp& Lamp() const { return *lamp_; }
    QLabel& Caption() const { return *caption_; }

signals:
    void StatusChanged();
    void TextChanged(const QString& text);
    void SizeChanged(int size);
    void VisibleChanged(bool visible);
    void OpacityChanged(double opacity);

protected:
    bool event(QEvent* event) override;

private:
    void ApplyThemeColors();
    QGraphicsOpacityEffect& OpacityEffect();

    std::optional<bool> status_;
    QString text_;
    int size_ = DefaultSize;
    bool visible_ = true;
    double opacity_ = 1.0;
    QWidget* content_;
    StatusLamp* lamp_;
    QLabel* caption_;
    // Made on the first change of opacity; on the content, so that an effect
    // a window gives the indicator itself stays its own.
    QGraphicsOpacityEffect* opacityEffect_ = nullptr;
    QPropertyAnimation* fade_ = nullptr;
};

}  // namespace Ulzo::Controls
