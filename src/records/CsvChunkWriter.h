#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "Vantel/Culture.h"
#include "Vantel/RecordGenerators/Records/RecordRowFormatter.h"

namespace Vantel::RecordGenerators::Export {

// Collects quoted CSV fields in one reused buffer and hands them to the stream
// in blocks of about a mebibyte, so a file of any size costs one buffer and a
// few large writes instead of a whole-file string.
class CsvChunkWriter {
public:
    static constexpr std::size_t ChunkSize = std::size_t{1} << 20;

    explicit CsvChunkWriter(std::ostream& stream) : stream_(stream) { buffer_.reserve(ChunkSize + ChunkSize / 4); }
    CsvChunkWriter(const CsvChunkWriter&) = delete;
    CsvChunkWriter& operator=(const CsvChunkWriter&) = delete;

    void Raw(std::string_view text) { buffer_.append(text); }

    // The field in double quotes, inner quotes doubled.
    void Quoted(std::string_view field) {
        buffer_ += '"';
        for (auto quote = field.find('"'); quote != std::string_view::npos; quote = field.find('"')) {
            buffer_.append(field.data(), quote + 1);
            buffer_ += '"';
            field.remove_prefix(quote + 1);
        }
        buffer_.append(field);
        buffer_ += '"';
    }

    void QuotedDateTime(SwissEphemeris::LocalDateTime value, std::string_view pattern, const Culture& culture) {
        const std::size_t start = buffer_.size();
        buffer_ += '"';
        Records::RecordRowFormatter::AppendDateTime(buffer_, value, pattern, culture);
        // A quote can only come from the culture's texts; such a date takes
        // the general path.
        if (buffer_.find('"', start + 1) != std::string::npos) {
            const std::string text = buffer_.substr(start + 1);
            buffer_.resize(start);
            Quoted(text);
            return;
        }
        buffer_ += '"';
    }

    // Called between records, so a block never splits one.
    void EndRecord() {
        if (buffer_.size() >= ChunkSize) Flush();
    }

    void Finish() { Flush(); }

private:
    void Flush() {
        stream_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    std::ostream& stream_;
    std::string buffer_;
};

}  // namespace Vantel::RecordGenerators::Export
