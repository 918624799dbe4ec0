/*
 * Loads the window layout once in the constructor and passes later layouts to a background writer
 * over the same store. Reading is all or nothing: a missing member, a wrong type or a number out
 * of range throws, so a half-filled layout is never returned.
 */
#include "services/WindowLayoutService.h"

#include <cstdint>
#include <limits>

#include "services/IOException.h"

namespace Ulzo::Services {

namespace {

constexpr const char* XKey = "X";
constexpr const char* YKey = "Y";
constexpr const char* WidthKey = "Width";
constexpr const char* HeightKey = "Height";
constexpr const char* MaximizedKey = "Maximized";
constexpr const char* SplitterKey = "SplitterSizes";
// A handful of numbers; a larger file is not this one.
constexpr std::uintmax_t MaxFileBytes = 64 * 1024;

// Pixels: a fraction, a string or a number beyond int makes the file unusable.
int ToInt(const nlohmann::json& value, const char* key) {
    // The JSON library holds 1.0 as a floating-point number, so it is refused here just like 1.5.
    if (!value.is_number_integer()) throw JsonException(std::string(key) + " must be a whole number");
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw JsonException(std::string(key) + " is out of range");
    return static_cast<int>(number);
}

int ReadInt(const nlohmann::json& json, const char* key) { return ToInt(json.at(key), key); }

JsonTypeInfo<WindowLayout> LayoutJson() {
    return {[](const nlohmann::json& json) -> std::optional<WindowLayout> {
                // A file that holds just null means no layout, not an error; without this line the
                // first at() would throw.
                if (json.is_null()) return std::nullopt;
                WindowLayout layout;
                layout.X = ReadInt(json, XKey);
                layout.Y = ReadInt(json, YKey);
                layout.Width = ReadInt(json, WidthKey);
                layout.Height = ReadInt(json, HeightKey);
                // No conversion from numbers takes place: 1 or 0 in the file throws instead of
                // reading as true or false.
                layout.Maximized = json.at(MaximizedKey).get<bool>();
                const nlohmann::json& sizes = json.at(SplitterKey);
                if (!sizes.is_array()) throw JsonException(std::string(SplitterKey) + " must be a list");
                for (const nlohmann::json& size : sizes) layout.SplitterSizes.push_back(ToInt(size, SplitterKey));
                return layout;
            },
            [](const WindowLayout& layout) {
                // Each inner pair starts with a string, so the library builds an object, not an
                // array of arrays. The reader shares these keys; renaming one makes files already
                // saved unreadable.
                return nlohmann::json{{XKey, layout.X},
                                      {YKey, layout.Y},
                                      {WidthKey, layout.Width},
                                      {HeightKey, layout.Height},
                                      {MaximizedKey, layout.Maximized},
                                      {SplitterKey, layout.SplitterSizes}};
            },
            2};
}

}  // namespace

WindowLayoutService::WindowLayoutService(IAppDataService& dataService, std::shared_ptr<BackgroundExecutor> executor,
                                         Core::Logger logger)
    : store_(dataService.ProductFolder() / FileName, LayoutJson(), logger, MaxFileBytes),
      writer_(store_, std::move(executor), logger, "The window's layout could not be saved") {
    stored_ = store_.Load();
}

// stored_ is left alone, so Stored() keeps returning what the constructor loaded, even after a new
// layout has been handed over.
void WindowLayoutService::Remember(const WindowLayout& layout) { writer_.Write(layout); }

}  // namespace Ulzo::Services
