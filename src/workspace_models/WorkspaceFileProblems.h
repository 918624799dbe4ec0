#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "services/IOException.h"

namespace Ulzo::WorkspaceModels {

// A member named twice in one object of a workspace file. Reading refuses it
// rather than keeping either value, since the file does not say which one is
// meant. `KeyOrdinal` counts the member names of the file up to this one
// (the first is 1), so the problem can be placed in the text; a reader of a
// file that knows where the name ends gives `NameEnd` (0 when unknown).
class DuplicateMemberException : public Ulzo::Services::JsonException {
public:
    DuplicateMemberException(std::string name, std::size_t keyOrdinal, std::uintmax_t nameEnd = 0)
        : JsonException("The member \"" + name + "\" appears twice in one object."),
          name_(std::move(name)),
          keyOrdinal_(keyOrdinal),
          nameEnd_(nameEnd) {}
    const std::string& Name() const { return name_; }
    std::size_t KeyOrdinal() const { return keyOrdinal_; }
    std::uintmax_t NameEnd() const { return nameEnd_; }

private:
    std::string name_;
    std::size_t keyOrdinal_;
    std::uintmax_t nameEnd_;
};

// Puts what went wrong with a workspace file into words for the user: a
// sentence naming the file, then the problem, with the line and column where
// the text is at fault ("Line 27, column 17: the file ends too early."). The JSON library's
// own wording, and the names of temporary files, never reach the message;
// the original error stays attached as the nested one, for the log.
class WorkspaceFileProblems {
public:
    // The problem alone, for an error raised while `content` was read.
    static std::string DescribeReadError(const std::exception& error, std::string_view content);
    // The same for an error raised while a file was read piece by piece: the
    // file is read again, a piece at a time, as far as the place of the fault.
    static std::string DescribeReadErrorInFile(const std::exception& error, const std::string& filePath);

    // Call from a catch block. File-system failures become IOException (with
    // their code, so a missing file is still known as one); the rest
    // InvalidDataException, described from the file, read again as far as
    // the fault.
    [[noreturn]] static void ThrowOpenFailureOfFile(const std::string& filePath);
    [[noreturn]] static void ThrowSaveFailure(const std::string& filePath);
};

}  // namespace Ulzo::WorkspaceModels
