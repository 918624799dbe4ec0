#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "services/IOException.h"
#include "services/JsonTypeInfo.h"
#include "workspace_models/WorkspaceFileProblems.h"

namespace Ulzo::WorkspaceModels {

// The rules the application's JSON files add to the JSON grammar, followed
// event by event as a parser reports them: nesting at most 64 levels, and no
// member named twice in one object, where either value could be the one meant.
class JsonMemberRules {
public:
    void StartObject() {
        Enter();
        objectStarts_.push_back(names_.size());
    }
    void StartArray() { Enter(); }
    // `nameEnd`, when known, is where the name ends in the text.
    void Key(const std::string& name, std::uintmax_t nameEnd = 0) {
        ++nameCount_;
        const auto first = names_.begin() + static_cast<std::ptrdiff_t>(objectStarts_.back());
        if (std::find(first, names_.end(), name) != names_.end())
            throw DuplicateMemberException(name, nameCount_, nameEnd);
        names_.push_back(name);
    }
    void EndObject() {
        names_.resize(objectStarts_.back());
        objectStarts_.pop_back();
        --depth_;
    }
    void EndArray() { --depth_; }

private:
    void Enter() {
        if (++depth_ > Ulzo::Services::JsonText::MaxDepth)
            throw Ulzo::Services::JsonException("The JSON text is nested too deeply.");
    }

    int depth_ = 0;
    // The member names of the objects being read, innermost last.
    std::vector<std::string> names_;
    std::vector<std::size_t> objectStarts_;
    std::size_t nameCount_ = 0;
};

}  // namespace Ulzo::WorkspaceModels
