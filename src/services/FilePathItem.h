#pragma once

#include <string>

namespace Ulzo::Services {

// One entry of the recent-files list: the full path of a workspace file.
class FilePathItem final {
public:
    explicit FilePathItem(std::string filePath) : filePath_(std::move(filePath)) {}
    const std::string& FilePath() const { return filePath_; }

private:
    std::string filePath_;
};

}  // namespace Ulzo::Services
