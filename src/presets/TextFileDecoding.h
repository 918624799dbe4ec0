#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ulzo::Presets {

class TextFileDecoding {
public:
    // The text of a file's bytes as UTF-8: UTF-16 when a UTF-16 byte-order
    // mark says so, UTF-8 otherwise; the mark is dropped and bytes that are
    // no character become U+FFFD, so every text handed on is valid UTF-8.
    static std::string ToUtf8(std::string_view bytes);
    // Lines ended by CR LF, LF or CR; a final line end starts no extra line.
    static std::vector<std::string_view> SplitLines(std::string_view text);
};

}  // namespace Ulzo::Presets
