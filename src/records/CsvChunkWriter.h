#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ChunkWriteBehind.h"
#include "core/Culture.h"
#include "records/Record.h"
#include "records/RecordRowFormatter.h"

namespace Ulzo::Records {

// Collects quoted CSV fields in one reused buffer and hands them to the stream
// in blocks of about a mebibyte, so a file of any size costs one buffer and a
// few large writes instead of a whole-file string.
//
// Fields are copied byte by byte straight into the buffer, doubling quotes on
// the way: a cell is a handful of characters, so one pass with a room check
// per field costs less than searching for quotes and appending pieces.
//
// A full block goes to the stream on a second thread while the next one is
// filled (two buffers, taking turns); output that fits one block is written
// by the caller's thread at the end, with no thread started.
class CsvChunkWriter {
public:
    static constexpr std::size_t ChunkSize = std::size_t{1} << 20;

    explicit CsvChunkWriter(std::ostream& stream)
        : stream_(stream),
          capacity_(ChunkSize + ChunkSize / 4),
          buffer_(new char[capacity_]),
          end_(buffer_.get()),
          writeBehind_(stream) {}
    CsvChunkWriter(const CsvChunkWriter&) = delete;
    CsvChunkWriter& operator=(const CsvChunkWriter&) = delete;

    void Raw(std::string_view text) {
        // An empty view may hold no address, which memcpy may not be given.
        if (text.empty()) return;
        char* out = Room(text.size());
        std::memcpy(out, text.data(), text.size());
        end_ = out + text.size();
    }

    void Raw(char c) {
        *Room(1) = c;
        ++end_;
    }

    // The field in double quotes, inner quotes doubled.
    void Quoted(std::string_view field) {
        char* out = Room(2 * field.size() + 2);
        *out++ = '"';
        for (const char c : field) {
            *out++ = c;
            if (c == '"') *out++ = '"';
        }
        *out++ = '"';
        end_ = out;
    }

    // The cells at `columns` (increasing, each once), each after a comma.
    // A record with no quote in any of its texts, nearly every record, takes
    // one room check and a plain copy per cell.
    void CommaQuotedCells(const RecordCells& cells, const std::vector<std::size_t>& columns) {
        const std::string_view texts = cells.Texts();
        if (texts.find('"') != std::string_view::npos) {
            for (const std::size_t column : columns) {
                Raw(',');
                Quoted(cells[column]);
            }
            return;
        }
        char* out = Room(texts.size() + 3 * columns.size());
        // The columns rise, so one walk over the cells reaches every one.
        auto walk = cells.begin();
        std::size_t at = 0;
        for (const std::size_t column : columns) {
            for (; at < column; ++at) ++walk;
            const std::string_view cell = *walk;
            *out++ = ',';
            *out++ = '"';
            std::memcpy(out, cell.data(), cell.size());
            out += cell.size();
            *out++ = '"';
        }
        end_ = out;
    }

    // For spreadsheets whose decimal separator is a comma: the field in double
    // quotes, inner quotes doubled, and a point between two digits written as
    // a comma. Only number cells go through it: a date's pattern or a column's
    // name may hold a point that is no decimal one.
    void QuotedDecimalComma(std::string_view field) {
        char* out = Room(2 * field.size() + 2);
        *out++ = '"';
        for (std::size_t i = 0; i < field.size(); ++i) {
            const char c = field[i];
            *out++ = c == '.' && IsDecimalPoint(field, i) ? ',' : c;
            if (c == '"') *out++ = '"';
        }
        *out++ = '"';
        end_ = out;
    }

    // Whether the point at `at` stands between two digits.
    static bool IsDecimalPoint(std::string_view text, std::size_t at) {
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        return at > 0 && at + 1 < text.size() && digit(text[at - 1]) && digit(text[at + 1]);
    }

    // A quote can only come from the culture's texts, and Quoted doubles it.
    void QuotedDateTime(const Ulzo::Records::Record& record, std::string_view pattern, const Core::Culture& culture) {
        date_.clear();
        RecordRowFormatter::AppendRecordDateTime(date_, record, pattern, culture);
        Quoted(date_);
    }

    // Called between records, so a block never splits one.
    void EndRecord() {
        if (Used() >= ChunkSize) HandOver();
    }

    void Finish() {
        if (handedOver_) {
            HandOver();
            writeBehind_.Wait();
        } else {
            stream_.write(buffer_.get(), static_cast<std::streamsize>(Used()));
            end_ = buffer_.get();
        }
    }

private:
    std::size_t Used() const { return static_cast<std::size_t>(end_ - buffer_.get()); }

    // Where `bytes` more may be written. Only a record longer than the
    // buffer's slack makes it grow; the buffer is never flushed mid-record.
    char* Room(std::size_t bytes) {
        if (capacity_ - Used() < bytes) Grow(bytes);
        return end_;
    }

    void Grow(std::size_t bytes) {
        const std::size_t used = Used();
        capacity_ = std::max(2 * capacity_, used + bytes);
        std::unique_ptr<char[]> larger(new char[capacity_]);
        std::memcpy(larger.get(), buffer_.get(), used);
        buffer_ = std::move(larger);
        end_ = buffer_.get() + used;
    }

    // The filled buffer goes to the writing thread and the one it wrote
    // before comes back to be filled.
    void HandOver() {
        writeBehind_.Write(buffer_.get(), Used());
        handedOver_ = true;
        if (!spare_) spare_.reset(new char[spareCapacity_ = capacity_]);
        std::swap(buffer_, spare_);
        std::swap(capacity_, spareCapacity_);
        end_ = buffer_.get();
    }

    std::ostream& stream_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    char* end_;
    std::unique_ptr<char[]> spare_;
    std::size_t spareCapacity_ = 0;
    bool handedOver_ = false;
    // Declared after the buffers, so it is gone, its last write done,
    // before they are.
    ChunkWriteBehind writeBehind_;
    std::string date_;
};

}  // namespace Ulzo::Records
