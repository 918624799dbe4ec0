#pragma once

#include <QObject>

#include "dialog_services/ResourceDictionary.h"

namespace Ulzo::DialogServices {

// The application's own resources (colours per theme, icon shapes) and its
// actual theme variant. The application fills the dictionary at start-up and
// switches the theme here; views that draw from theme resources redraw on
// ActualThemeVariantChanged. The controls' colour lookup (ThemeResources)
// reads this dictionary and is told of every switch.
class ApplicationResources final : public QObject {
    Q_OBJECT

public:
    static ApplicationResources& Instance();

    ResourceDictionary& Resources() { return resources_; }
    ThemeVariant ActualThemeVariant() const { return variant_; }
    void SetActualThemeVariant(ThemeVariant variant);

signals:
    void ActualThemeVariantChanged(ThemeVariant variant);

private:
    ApplicationResources() = default;

    ResourceDictionary resources_;
    ThemeVariant variant_ = ThemeVariant::Dark;
};

}  // namespace Ulzo::DialogServices
