#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cancellation.h"
#include "core/Culture.h"
#include "records/Record.h"

namespace Ulzo::Records {

// The text of copied records: a header, then one line per record, every line
// ending in CR LF; tab-delimited, or a Markdown table. It keeps its own copy
// of what it was made with, so the text of a large selection can be written
// on a worker thread.
class CopiedRecordsText {
public:
    enum class Form { TabDelimited, Markdown };

    // The header of a column takes its id from the same position; dates are
    // written in the culture's general form.
    CopiedRecordsText(Form form, std::vector<std::string> columnIds, std::vector<std::string> headers,
                      const Core::Culture& culture);

    Form TextForm() const { return form_; }
    // Text that comes before the header line, as given: a self-describing
    // copy's lines naming the run.
    void SetPreamble(std::string preamble) { preamble_ = std::move(preamble); }

    // The preamble, the header line, and for a Markdown table the line below it.
    void AppendHeader(std::string& out) const;
    void AppendRecord(std::string& out, const Record& record) const;

    // About how many bytes the text of `count` records takes, judged by the
    // lines of at most `SampledRecords` of them spread evenly over the list;
    // `at(i)` gives record i. Cheap enough to ask before the text is made.
    static constexpr std::size_t SampledRecords = 256;
    std::size_t EstimateSize(std::size_t count, const std::function<const Record&(std::size_t)>& at) const;

    // The whole text, handed to `piece` in parts of about `PieceSize` bytes,
    // each ending with a whole line (so no part splits a character).
    // `progress` hears each whole percent of the records written, rising;
    // cancellation is checked every few hundred records and throws
    // OperationCanceledException.
    static constexpr std::size_t PieceSize = std::size_t{1} << 20;
    void Write(const std::vector<Record>& records, const std::function<void(std::string_view)>& piece,
               const std::function<void(int)>& progress = {}, const Core::CancellationToken& token = {}) const;
    std::string ToString(const std::vector<Record>& records) const;

private:
    // What a column shows, worked out once for all records.
    struct Column {
        enum class Kind { DateTime, TypeName, Cell, Nothing } kind = Kind::Nothing;
        std::size_t cell = 0;
    };
    void AppendTabDelimitedRecord(std::string& out, const Record& record) const;
    void AppendMarkdownRecord(std::string& out, const Record& record) const;

    Form form_;
    std::vector<std::string> columnIds_;
    std::vector<std::string> headers_;
    std::vector<Column> columns_;
    Core::Culture culture_;
    std::string datePattern_;
    std::string preamble_;
};

}  // namespace Ulzo::Records
