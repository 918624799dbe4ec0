#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "services/FileChunkReader.h"
#include "services/IOException.h"

namespace Ulzo::WorkspaceModels {

// Text the reader cannot take: not JSON, nested deeper than 64 levels, or a
// member named twice in one object. Its words are the reader's own; the
// caller asks the JSON library where and what the fault is before telling
// the user.
class JsonTextFault : public Ulzo::Services::JsonException {
public:
    using JsonException::JsonException;
};

// Reads JSON text from a file one value at a time, in the file's order,
// holding one piece of the file at a time, so large arrays are taken element
// by element instead of as a whole parsed tree. The same text is accepted as
// by the JSON library: strict JSON, UTF-8 checked, no comments.
class JsonPullReader {
public:
    enum class Kind { Null, Boolean, Number, String, Object, Array };
    // A place to come back to, taken just before a value.
    struct Mark {
        std::uintmax_t Offset = 0;
        std::size_t Depth = 0;
        std::size_t Names = 0;
    };

    explicit JsonPullReader(Ulzo::Services::FileChunkReader& file);

    // The kind of the next value.
    Kind PeekValue();
    void EnterObject();
    void EnterArray();
    // Inside an object: false once it ends; otherwise the next member's name.
    bool NextMember(std::string& name);
    // Inside an array: false once it ends; otherwise a value follows.
    bool NextElement();

    // The next value read as the kind it must be. The text is valid until
    // the next call.
    std::string_view ReadString();
    std::string_view ReadNumber();
    bool ReadBoolean();
    void ReadNull();
    void SkipValue();
    // The next value as a parsed tree, members in the file's order.
    nlohmann::ordered_json ReadJson();
    // Nothing but white space may follow the top-level value.
    void ExpectEnd();

    Mark Here();
    // Reads again from a mark taken inside the container being read.
    void Return(const Mark& mark);

private:
    struct Container {
        bool IsObject = false;
        bool HasItems = false;
        std::size_t NamesStart = 0;
    };

    [[noreturn]] void Fault(const char* what) const;
    bool Refill();
    int PeekByte() {
        if (at_ == chunk_.size() && !Refill()) return -1;
        return static_cast<unsigned char>(chunk_[at_]);
    }
    int GetByte() {
        const int c = PeekByte();
        if (c >= 0) ++at_;
        return c;
    }
    int PeekNonSpace();
    void Expect(char c);
    void Enter(bool isObject);
    bool NextItem(char close);
    void ReadStringInto(std::string& out);
    void ReadEscape(std::string& out);
    void ReadUtf8(unsigned lead, std::string& out);
    unsigned ReadHex4();
    void ReadLiteral(std::string_view rest);

    Ulzo::Services::FileChunkReader& file_;
    std::string_view chunk_;
    std::size_t at_ = 0;
    std::uintmax_t chunkStart_ = 0;
    std::vector<Container> open_;
    // The member names of the objects being read, innermost last.
    std::vector<std::string> names_;
    std::string text_;
};

}  // namespace Ulzo::WorkspaceModels
