#pragma once

#include <functional>
#include <string>

namespace Ulzo::CommandLine {

// "name: 42%" on the standard error while it is a terminal, rewritten in
// place; nothing at all otherwise, so a pipeline's log holds only errors.
class Progress {
public:
    Progress();
    // Whole percents of the work named `what`, from any one thread at a time.
    std::function<void(int percent)> For(std::string what) const;
    // Ends the line of the work that reported last.
    void Done(const std::string& what) const;

private:
    bool shown_;
};

}  // namespace Ulzo::CommandLine
