#pragma once

#include <filesystem>
#include <vector>

#include "TempFolder.h"
#include "UlzoProcess.h"
#include "event_lists/StudyEventsHolder.h"
#include "events/EventQuery.h"
#include "records/Studies.h"
#include "workspace_models/UlzoJsonSerializerContext.h"

// The fixture workspace as the window saves it after a user worked on its
// study's Chart and Events tabs: reference lines typed in, and the Sun's
// ingress into Aries of 20 March 2024 found and kept. Without `records` the
// study is saved unrun.
inline std::filesystem::path ChartWorkspace(const TempFolder& folder, const char* name, bool records = true,
                                            std::vector<double> referenceLines = {15.5, 200}, bool withEvents = true) {
    using namespace Ulzo;
    auto document = WorkspaceModels::UlzoJsonSerializerContext::ReadDocument(
        TempFolder::Read(UlzoProcess::Fixture("workspace.ulzo")));
    auto& study = dynamic_cast<Records::EphemeridesStudy&>(*document->Studies.at(0));
    study.ChartReferenceLines = std::move(referenceLines);
    if (!records) study.Records.clear();
    if (withEvents) {
        Events::Event ingress;
        ingress.JulianDayUt = 2460389.628;
        ingress.Kind = Events::EventKind::Ingress;
        ingress.Body = 0;
        auto found = std::make_shared<EventLists::StoredEvents>();
        found->Query = Events::QueryForStudy(study);
        found->Result.Events = {ingress};
        document->StudyEvents[&study] = EventLists::SavedStudyEvents{{}, std::move(found)};
    }
    // The schema a file keeps events and reference lines in.
    document->SchemaVersion = 3;
    const auto path = folder.Path() / name;
    TempFolder::Write(path, WorkspaceModels::UlzoJsonSerializerContext::WriteDocument(*document));
    return path;
}
