#pragma once

#include <QFuture>
#include <optional>
#include <string>
#include <vector>

#include "presets/IStudyDialogService.h"

// A study's dialogs that answer at once: the name entry with `answer`, noting
// the text each was opened with; the save picker as cancelled.
class ScriptedStudyDialogs final : public Ulzo::Presets::IStudyDialogService {
public:
    QFuture<std::string> ShowNameEntryDialogAsync() override { return ShowNameEntryDialogAsync(""); }
    QFuture<std::string> ShowNameEntryDialogAsync(const std::string& initialText) override {
        initialTexts.push_back(initialText);
        return QtFuture::makeReadyFuture(answer);
    }
    QFuture<std::optional<std::string>> ShowSaveFileDialogAsync(const std::string&, const std::string&,
                                                                const std::string&, const std::string&,
                                                                const std::vector<std::string>&,
                                                                const std::vector<std::string>&,
                                                                const std::vector<std::string>&) override {
        return QtFuture::makeReadyFuture(std::optional<std::string>());
    }

    std::string answer;
    std::vector<std::string> initialTexts;
};
