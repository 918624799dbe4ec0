#pragma once

#include <QMarginsF>
#include <QString>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "controls/OneWayConverters.h"

namespace Ulzo::Resources {

// Column widths of the records grids, in device-independent pixels.
namespace ColumnWidths {
inline constexpr double DateTimeColumnMinWidth = 160;
inline constexpr double DateTimeColumnMaxWidth = 175;
inline constexpr double BodyNameColumnMinWidth = 60;
inline constexpr double BodyNameColumnMaxWidth = 105;
inline constexpr double BodyMetricColumnMinWidth = 85;
inline constexpr double BodyMetricColumnMaxWidth = 95;
inline constexpr double BodySignColumnMinWidth = 95;
inline constexpr double BodySignColumnMaxWidth = 110;
inline constexpr double BodySignNoDirectionColumnMinWidth = 80;
inline constexpr double BodySignNoDirectionColumnMaxWidth = 100;
inline constexpr double HouseNumberColumnMinWidth = 65;
inline constexpr double HouseNumberColumnMaxWidth = 75;
inline constexpr double RetrogradePeriodColumnMinWidth = 85;
inline constexpr double RetrogradePeriodColumnMaxWidth = 95;
inline constexpr double EventTypeColumnMinWidth = 80;
inline constexpr double EclipseTypeColumnMinWidth = 60;
inline constexpr double SarosNbrColumnMinWidth = 60;
inline constexpr double SarosNbrColumnMaxWidth = 80;
inline constexpr double PhaseColumnMinWidth = 60;
inline constexpr double PhaseColumnMaxWidth = 95;
}  // namespace ColumnWidths

// Space between a menu item's icon and its header (left, top, right, bottom).
inline const QMarginsF MenuIconPresenterMargin{0, 0, 10, 0};
inline constexpr double EventFilterControlHeight = 74;

using ValueConverter = std::shared_ptr<const Ulzo::Controls::IValueConverter>;

// A plain (theme-independent) application resource: a number, a thickness or
// a value converter.
using PlainResource = std::variant<double, QMarginsF, ValueConverter>;

// The plain entries of the application's resources, in registration order.
// The converter is built the first time its key is looked up and the same
// instance is returned afterwards.
class ApplicationResourceValues {
public:
    static std::span<const std::string_view> Keys();

    // KeyNotFoundException for a key that is not a plain entry.
    static PlainResource Find(std::string_view key);
    // InvalidCastException when the key holds another kind of value.
    static double Number(std::string_view key);
    static QMarginsF Thickness(std::string_view key);
    static ValueConverter Converter(std::string_view key);
};

// The one item of the application menu that platforms with a system menu bar
// show in their application menu.
struct ApplicationMenuItem {
    QString Header;
};

// The application menu's items; on platforms without one they are not shown.
std::span<const ApplicationMenuItem> ApplicationMenu();

}  // namespace Ulzo::Resources
