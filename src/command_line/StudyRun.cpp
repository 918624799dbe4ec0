/*
 * Runs studies and streams their records to several outputs at once. RunStudiesTo opens the
 * targets, then for each study works out the columns, opens an output per target and calls
 * RunStudy, which starts the generation, waits for it and finishes the outputs. One Interruption
 * covers all the studies, so Ctrl+C ends the whole batch.
 */
#include "command_line/StudyRun.h"

#include <future>
#include <iterator>

#include "command_line/GridColumns.h"
#include "command_line/Interruption.h"
#include "command_line/OutputTargets.h"
#include "command_line/Progress.h"

namespace Ulzo::CommandLine {

using Ulzo::Records::Record;

void RunStudy(Ulzo::Records::EphemeridesStudy& study, const std::vector<RecordsOutput*>& outputs, bool keepRecords,
              Interruption& interruption, const Progress& progress) {
    using Generated = Ulzo::Records::GeneratorStudy::GeneratedRecords;
    std::vector<Record> kept;
    // Called one range at a time, in order; the run ends only after the last.
    study.StreamedRanges = [&](std::vector<Record> records) {
        for (RecordsOutput* output : outputs) output->Write(records);
        if (keepRecords)
            kept.insert(kept.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    };
    // Clears the callback on every way out, a throw from Await included, because it refers to
    // locals of this call. Being declared after `kept`, it is destroyed before it.
    struct StopStreaming {
        Ulzo::Records::EphemeridesStudy& study;
        ~StopStreaming() { study.StreamedRanges = {}; }
    } stopStreaming{study};

    // Shared because a promise cannot be copied; the callback's own pointer keeps it alive until
    // the result is set.
    auto ended = std::make_shared<std::promise<Generated>>();
    std::future<Generated> end = ended->get_future();
    study.StartGenerating(progress.For(study.Name()), interruption.Token(),
                          [ended](Generated generated, std::exception_ptr error) {
                              if (error)
                                  ended->set_exception(error);
                              else
                                  ended->set_value(std::move(generated));
                          });
    Generated generated = interruption.Await(end);
    // Reached only when the run succeeded, since Await throws its error otherwise.
    for (RecordsOutput* output : outputs) output->Finish();
    progress.Done(study.Name());
    if (keepRecords) study.AdoptRun({std::move(kept), std::move(generated.Metrics)});
}

void RunStudiesTo(const std::vector<StudyToWrite>& studies, const std::vector<RecordsTarget>& targets,
                  const TextChoices& choices, bool keepRecords) {
    std::vector<std::string> paths;
    for (const auto& target : targets) paths.push_back(target.Path);
    Interruption interruption;
    const Progress progress;
    WriteToTargets(paths, [&](const std::vector<std::ostream*>& streams) {
        for (const auto& [study, layout] : studies) {
            // Once a study: a default layout comes from a file.
            const auto columns = GridColumns(*study, layout.get());
            std::vector<std::unique_ptr<RecordsOutput>> outputs;
            std::vector<RecordsOutput*> writers;
            for (size_t i = 0; i < targets.size(); ++i) {
                outputs.push_back(OpenRecordsOutput(targets[i].Form, *streams[i], *study, columns, choices));
                // The pointers stay valid while `outputs` grows: only the unique_ptrs move, not
                // the objects they own.
                writers.push_back(outputs.back().get());
            }
            RunStudy(*study, writers, keepRecords, interruption, progress);
        }
    });
}

}  // namespace Ulzo::CommandLine
