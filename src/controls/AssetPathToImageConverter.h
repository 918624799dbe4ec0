#pragma once

#include <QPixmap>
#include <QString>
#include <stdexcept>

#include "controls/IValueConverter.h"

namespace Ulzo::Controls {

// An image that could not be read from its asset path.
class AssetLoadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A non-blank path of an application asset (an embedded asset such as
// "Assets/Images/logo.png", a resource path such as ":/images/logo.png" or
// "qrc:/images/logo.png", or a file) as the pixmap read from it,
// kept for the life of the process so every binding of one path shares one
// image. Anything else gives no value. A path that cannot be read throws an
// AssetLoadException and is not cached.
class AssetPathToImageConverter final : public IValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QLocale& culture) const override;

private:
    static QPixmap Load(const QString& path);
};

}  // namespace Ulzo::Controls
