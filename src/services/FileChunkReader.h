#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace Ulzo::Services {

// Reads a regular file front to back in pieces of ChunkBytes, so that a file
// of any size is read in bounded memory. Opening refuses what ReadWholeFile
// refuses (a FIFO, a device), with the same errors; a failed read is a
// std::filesystem::filesystem_error naming the file.
class FileChunkReader {
public:
    static constexpr std::size_t ChunkBytes = std::size_t{1} << 20;

    explicit FileChunkReader(const std::filesystem::path& path);
    FileChunkReader(const FileChunkReader&) = delete;
    FileChunkReader& operator=(const FileChunkReader&) = delete;
    ~FileChunkReader();

    // The next bytes of the file, valid until the next call; empty at the end.
    std::string_view Next();
    // Where in the file the next piece begins.
    std::uintmax_t Position() const { return position_; }
    // Goes to a place in the file; the next piece begins there.
    void Seek(std::uintmax_t offset);
    // The file's size when it was opened.
    std::uintmax_t Size() const { return size_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
    std::uintmax_t position_ = 0;
    std::unique_ptr<char[]> buffer_;
};

}  // namespace Ulzo::Services
