#pragma once

#include <memory>
#include <vector>

#include "command_line/CommandParser.h"
#include "command_line/RecordsOutput.h"
#include "records/Studies.h"
#include "study_layouts/DataGridLayout.h"

namespace Ulzo::CommandLine {

class Interruption;
class Progress;

// Runs a study on the worker pool as the window's Run does, handing each
// range's records to every output as soon as it and the ranges before it
// are done, so only a few ranges are held at a time. With `keepRecords` the
// study holds the run's records afterwards, as after a run in the window.
// Throws the run's error, OperationCanceledException after Ctrl+C.
void RunStudy(Ulzo::Records::EphemeridesStudy& study, const std::vector<RecordsOutput*>& outputs, bool keepRecords,
              Interruption& interruption, const Progress& progress);

// A study to write, with the column layout its grid stored (none: the
// grid's first columns).
struct StudyToWrite {
    Ulzo::Records::EphemeridesStudy* Study = nullptr;
    std::shared_ptr<const Ulzo::StudyLayouts::DataGridLayout> Layout;
};

// Runs the studies one after another, each written whole to every target
// before the next begins; the files are put in place once all have run, and
// none is left behind when one fails or Ctrl+C stops it.
void RunStudiesTo(const std::vector<StudyToWrite>& studies, const std::vector<RecordsTarget>& targets,
                  const TextChoices& choices, bool keepRecords);

}  // namespace Ulzo::CommandLine
