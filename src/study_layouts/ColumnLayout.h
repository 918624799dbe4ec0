#pragma once

#include <optional>
#include <string>

namespace Ulzo::StudyLayouts {

// Where one grid column sits and whether the user wants it shown. An entry
// read from a file may carry no identifier; it then matches no column.
class ColumnLayout {
public:
    ColumnLayout(std::optional<std::string> identifier, int displayIndex, bool isVisible)
        : identifier_(std::move(identifier)), displayIndex_(displayIndex), isVisible_(isVisible) {}

    const std::optional<std::string>& Identifier() const { return identifier_; }
    int DisplayIndex() const { return displayIndex_; }
    void SetDisplayIndex(int value) { displayIndex_ = value; }
    bool IsVisible() const { return isVisible_; }
    void SetIsVisible(bool value) { isVisible_ = value; }

private:
    std::optional<std::string> identifier_;
    int displayIndex_;
    bool isVisible_;
};

}  // namespace Ulzo::StudyLayouts
