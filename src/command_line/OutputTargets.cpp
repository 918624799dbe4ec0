/*
 * Nests one atomic file write inside another by recursion, so that the stream of every target is
 * open when `write` runs and an exception from it passes out through each of the writers in turn.
 */
#include "command_line/OutputTargets.h"

#include <filesystem>
#include <iostream>

#include "services/AtomicFileWriter.h"

namespace Ulzo::CommandLine {

namespace {

void OpenFrom(size_t next, const std::vector<std::string>& paths, std::vector<std::ostream*>& streams,
              const std::function<void(const std::vector<std::ostream*>&)>& write) {
    if (next == paths.size()) {
        write(streams);
        // Flushed while the file writers are still on the stack, so buffered bytes are handed over
        // before any file is put in place.
        for (std::ostream* stream : streams) stream->flush();
        return;
    }
    if (paths[next] == "-") {
        streams.push_back(&std::cout);
        return OpenFrom(next + 1, paths, streams, write);
    }
    // One attempt: a second would run the whole study again.
    Ulzo::Services::AtomicFileWriter::WriteOnce(std::filesystem::absolute(paths[next]), [&](std::ostream& stream) {
        streams.push_back(&stream);
        OpenFrom(next + 1, paths, streams, write);
    });
}

}  // namespace

void WriteToTargets(const std::vector<std::string>& paths,
                    const std::function<void(const std::vector<std::ostream*>& streams)>& write) {
    std::vector<std::ostream*> streams;
    OpenFrom(0, paths, streams, write);
}

}  // namespace Ulzo::CommandLine
