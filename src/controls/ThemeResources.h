#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace Ulzo::Controls {

// How the controls reach the application's theme colours. The application
// installs a lookup over its resources (the colour of a key in the theme
// variant in force) and calls NotifyChanged when the theme changes; controls
// repaint on Changed, so a theme switch applies at once. Without a lookup, or
// for a key the application lacks, a colour is absent and each control says
// what it then does.
class ThemeResources final : public QObject {
    Q_OBJECT

public:
    using Lookup = std::function<std::optional<QColor>(const QString& key)>;

    static ThemeResources& Instance();

    void SetLookup(Lookup lookup);
    void NotifyChanged();

    std::optional<QColor> FindColor(const QString& key) const;
    QColor ColorOr(const QString& key, const QColor& fallback) const;

signals:
    void Changed();

private:
    ThemeResources() = default;

    Lookup lookup_;
};

// The installed theme's colour of the key, or the fallback: the short form
// the painted controls use for every colour they draw.
QColor ThemeColorOr(const char* key, const QColor& fallback);

}  // namespace Ulzo::Controls
