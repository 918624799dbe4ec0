#include "Vantel/AppServices/SwissEph/ReferenceData/CsvFormat.h"

#include "Vantel/Library/CsvFormatter.h"

namespace Vantel::AppServices::SwissEph::ReferenceData {

namespace {
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
}

std::string_view CsvFormat::Trim(std::string_view value) {
    const std::size_t first = value.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return value.substr(first, value.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> CsvFormat::ParseCsvFields(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && inQuotes && i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
            field += c;
        } else if (c == ',' && !inQuotes) {
            fields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return fields;
}

std::string CsvFormat::QuoteField(std::string_view value) {
    std::string oneLine;
    oneLine.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
        oneLine += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
    }
    return "\"" + Library::CsvFormatter::EscapeField(oneLine) + "\"";
}

std::string CsvFormat::StripQuotes(std::string_view value) {
    value = Trim(value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

}  // namespace Vantel::AppServices::SwissEph::ReferenceData
