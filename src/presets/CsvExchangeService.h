#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ulzo::Presets {

// Import and export of a list as CSV.
template <class T>
class ICsvExchangeService {
public:
    using ItemList = std::vector<std::shared_ptr<T>>;

    virtual ~ICsvExchangeService() = default;
    // The items of the file, in file order. Throws FileNotFoundException when
    // there is no file, IOException when it is larger than the read cap, and
    // FormatException, naming the line, for a line that cannot be read;
    // nothing is returned then.
    virtual ItemList ReadCsv(const std::filesystem::path& path) const = 0;
    // Writes the header and one line per item, UTF-8 with a byte-order mark and
    // the platform's line ends, replacing the file as a whole.
    virtual void WriteCsv(const std::filesystem::path& path, const ItemList& items) const = 0;
};

// What the first non-blank line of a file is.
enum class FirstLineKind : std::int32_t {
    Header = 0,  // not read as data
    Data = 1,
    // Some typed columns hold values of their type and some do not: neither a
    // header nor data can be told, so reading refuses rather than guess.
    Mixed = 2,
};

// The reading and writing common to every CSV list, tolerant of a missing
// header: a first line whose typed columns hold no values of their type is
// taken as a header in other words.
class CsvExchangeServiceBase {
public:
    // Files are read whole, so their size is capped.
    static constexpr std::uintmax_t MaxFileBytes = 16 * 1024 * 1024;

    virtual ~CsvExchangeServiceBase() = default;

protected:
    using FieldsHandler = std::function<void(const std::vector<std::string>& fields)>;

    virtual std::string_view HeaderLine() const = 0;
    virtual std::size_t FieldCount() const = 0;
    // The columns whose values have a type of their own; they tell a header
    // from data.
    virtual std::vector<std::size_t> TypedFieldIndices() const = 0;
    virtual bool TypedFieldParses(std::size_t index, std::string_view field) const = 0;

    // Hands the fields of each data line to the handler; an error for a line
    // becomes a FormatException naming it, with that error nested.
    void ReadDataLines(const std::filesystem::path& path, const FieldsHandler& handle) const;
    void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& dataLines) const;

private:
    FirstLineKind ClassifyFirstLine(std::string_view line) const;
    bool MatchesHeaderLine(const std::vector<std::string>& fields) const;
};

template <class T>
class CsvExchangeService : public ICsvExchangeService<T>, public CsvExchangeServiceBase {
public:
    using ItemList = typename ICsvExchangeService<T>::ItemList;

    ItemList ReadCsv(const std::filesystem::path& path) const override {
        ItemList items;
        ReadDataLines(path, [&](const std::vector<std::string>& fields) {
            if (auto item = ParseFields(fields)) items.push_back(std::move(item));
        });
        return items;
    }

    void WriteCsv(const std::filesystem::path& path, const ItemList& items) const override {
        std::vector<std::string> lines;
        lines.reserve(items.size());
        for (const auto& item : items)
            if (item) lines.push_back(FormatFields(*item));
        WriteLines(path, lines);
    }

protected:
    // The item of one line's fields (FieldCount of them), or null to skip the line.
    virtual std::shared_ptr<T> ParseFields(const std::vector<std::string>& fields) const = 0;
    virtual std::string FormatFields(const T& item) const = 0;
};

}  // namespace Ulzo::Presets
