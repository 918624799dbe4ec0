#pragma once

#include <QWidget>
#include <optional>

class QLabel;

namespace Vantel::Controls::Views {

class StatusLamp;

// A lamp with a caption: green when the status is on, red when off, amber
// while there is none yet. Display only: no input, no focus.
class StatusIndicator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText NOTIFY TextChanged)
    Q_PROPERTY(int Size READ Size WRITE SetSize NOTIFY SizeChanged)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible NOTIFY VisibleChanged)

public:
    static constexpr int DefaultSize = 18;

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

    StatusLamp& Lamp() const { return *lamp_; }
    QLabel& Caption() const { return *caption_; }

signals:
    void StatusChanged();
    void TextChanged(const QString& text);
    void SizeChanged(int size);
    void VisibleChanged(bool visible);

private:
    void ApplyThemeColors();

    std::optional<bool> status_;
    QString text_;
    int size_ = DefaultSize;
    bool visible_ = true;
    QWidget* content_;
    StatusLamp* lamp_;
    QLabel* caption_;
};

}  // namespace Vantel::Controls::Views
