#pragma once

#include <QString>
#include <QWidget>

namespace Ulzo::DialogServices {

// A shape resource drawn to fit the widget (aspect kept, centred), filled with
// a colour resource. Both are looked up when painting, for the window's theme,
// and the icon repaints when the theme changes. Without the colour resource it
// takes the palette's text colour; without the shape it draws nothing.
class PathIcon final : public QWidget {
public:
    explicit PathIcon(QWidget* parent = nullptr);

    void SetGeometryKey(const QString& key);
    const QString& GeometryKey() const { return geometryKey_; }
    void SetForegroundKey(const QString& key);
    const QString& ForegroundKey() const { return foregroundKey_; }

    // Whether the shape resource exists and is not empty.
    bool HasGeometry() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString geometryKey_;
    QString foregroundKey_;
};

}  // namespace Ulzo::DialogServices
