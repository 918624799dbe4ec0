/*
 * Keeps the one colour lookup and tells listeners when to ask again; results aren't cached, so
 * each query runs the lookup anew.
 */
#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

ThemeResources& ThemeResources::Instance() {
    // Never deleted, so widgets destroyed late at exit can still reach it.
    static ThemeResources* const instance = new ThemeResources();
    return *instance;
}

void ThemeResources::SetLookup(Lookup lookup) {
    lookup_ = std::move(lookup);
    emit Changed();
}

void ThemeResources::NotifyChanged() { emit Changed(); }

std::optional<QColor> ThemeResources::FindColor(const QString& key) const {
    return lookup_ ? lookup_(key) : std::nullopt;
}

QColor ThemeResources::ColorOr(const QString& key, const QColor& fallback) const {
    return FindColor(key).value_or(fallback);
}

QColor ThemeColorOr(const char* key, const QColor& fallback) {
    return ThemeResources::Instance().ColorOr(QString::fromLatin1(key), fallback);
}

}  // namespace Ulzo::Controls
