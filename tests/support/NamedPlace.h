#pragma once

#include <string>
#include <utility>

#include "library/INamedItem.h"

// An item a list shows by its name, and nothing more.
class NamedPlace final : public Ulzo::Library::INamedItem {
public:
    explicit NamedPlace(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const override { return name_; }

private:
    std::string name_;
};
