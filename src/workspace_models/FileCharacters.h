#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "services/FileChunkReader.h"

namespace Ulzo::WorkspaceModels {

// A file's characters as an input range for the JSON library's parser, read
// piece by piece. Consumed says how many the parser has taken so far.
class FileCharacters {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = char;

        Iterator() = default;
        explicit Iterator(FileCharacters* source) : source_(source) {}
        char operator*() const { return source_->chunk_[source_->at_]; }
        Iterator& operator++() {
            source_->Advance();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            source_->Advance();
            return before;
        }
        bool operator==(const Iterator& other) const { return AtEnd() == other.AtEnd(); }

    private:
        bool AtEnd() const { return !source_ || source_->chunk_.empty(); }
        FileCharacters* source_ = nullptr;
    };

    // Starts at the file's current place.
    explicit FileCharacters(Ulzo::Services::FileChunkReader& file) : file_(file), chunk_(file.Next()) {}

    Iterator begin() { return Iterator(this); }
    Iterator end() { return Iterator(); }
    std::uintmax_t Consumed() const { return consumed_; }

private:
    void Advance() {
        ++consumed_;
        if (++at_ == chunk_.size()) {
            chunk_ = file_.Next();
            at_ = 0;
        }
    }

    Ulzo::Services::FileChunkReader& file_;
    std::string_view chunk_;
    std::size_t at_ = 0;
    std::uintmax_t consumed_ = 0;
};

}  // namespace Ulzo::WorkspaceModels
