/*
 * Builds metric column ids and reads them back, turning the text between the brackets into a cell
 * index that CellIndex also checks against the row's size.
 */
#include "records/RecordColumnIds.h"

#include <cctype>
#include <charconv>

namespace Ulzo::Records {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string RecordColumnIds::Compose(int index) { return std::string(MetricPrefix) + std::to_string(index) + "]"; }

bool RecordColumnIds::TryParseMetricIndex(std::string_view id, int& index) {
    index = 0;
    // The prefix ends in "[", so an id that also ends in "]" is longer than the prefix and the
    // length below cannot wrap.
    if (id.size() < MetricPrefix.size() || !id.starts_with(MetricPrefix) || !id.ends_with("]")) return false;
    std::string_view number = Trim(id.substr(MetricPrefix.size(), id.size() - MetricPrefix.size() - 1));
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole number must be consumed: " +7 " gives 7, while "7x", "+-3" and empty brackets fail
    // and leave `index` at 0.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || value < 0) return false;
    index = value;
    return true;
}

std::optional<size_t> RecordColumnIds::CellIndex(std::string_view id, size_t cellCount) {
    int index = 0;
    if (!TryParseMetricIndex(id, index) || static_cast<size_t>(index) >= cellCount) return std::nullopt;
    return static_cast<size_t>(index);
}

}  // namespace Ulzo::Records
