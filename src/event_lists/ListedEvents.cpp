/*
 * Prepares a finished search for display as a list. Retrograde spans are turned into ordinary
 * event rows and merged with the found events, the columns are chosen to suit what the result
 * holds, and the display settings are taken from the study.
 */
#include "event_lists/ListedEvents.h"

#include <algorithm>

#include "records/Studies.h"

namespace Ulzo::EventLists {

using Events::Event;
using Events::EventKind;
using Events::RetrogradeSpan;
using Ulzo::EphemerisEngine::TimeScale;

namespace {

// The row is dated and placed at the retrograde station, which decides where it sorts. The direct
// station goes into the end date and the other position.
Event SpanRow(const RetrogradeSpan& span) {
    Event row;
    row.Kind = EventKind::RetrogradeSpan;
    row.Body = span.Body;
    row.JulianDayUt = span.RetrogradeJulianDayUt;
    row.Position = span.RetrogradePosition;
    row.OtherPosition = span.DirectPosition;
    row.EndJulianDayUt = span.DirectJulianDayUt;
    row.PreShadowJulianDayUt = span.PreShadowJulianDayUt;
    row.PostShadowJulianDayUt = span.PostShadowJulianDayUt;
    return row;
}

}  // namespace

std::vector<Event> ListedEvents(const Events::EventResult& result) {
    std::vector<Event> spans;
    spans.reserve(result.RetrogradeSpans.size());
    for (const RetrogradeSpan& span : result.RetrogradeSpans) spans.push_back(SpanRow(span));
    // std::merge needs both inputs sorted by the same comparison. The spans are sorted here, while
    // result.Events must already arrive in that order. Where two rows compare equal, merge takes
    // the one from result.Events first.
    std::sort(spans.begin(), spans.end(), Events::ComesBefore);
    std::vector<Event> rows;
    rows.reserve(result.Events.size() + spans.size());
    std::merge(result.Events.begin(), result.Events.end(), spans.begin(), spans.end(), std::back_inserter(rows),
               Events::ComesBefore);
    return rows;
}

std::vector<EventColumn> ListedColumns(const Events::EventResult& result, const Events::EventKinds& searched) {
    std::vector<EventColumn> columns = FixedColumns();
    // Without spans the end and shadow columns would have nothing to show, so they are left out
    // even when shadows were searched for.
    if (result.RetrogradeSpans.empty()) return columns;
    columns.push_back(EventColumn::Ends);
    if (searched.Shadows) {
        columns.push_back(EventColumn::PreShadow);
        columns.push_back(EventColumn::PostShadow);
    }
    return columns;
}

EventListSettings ListSettingsOf(const Ulzo::Records::EphemeridesStudy& study) {
    EventListSettings settings;
    settings.Scale = study.TimeScale;
    // The zone is set only for local time with a known location; otherwise TimeZoneId keeps its
    // default.
    if (study.TimeScale == TimeScale::Local && study.Location) settings.TimeZoneId = study.Location->TimeZoneId;
    settings.Origin = study.CoordinateOrigin();
    settings.Plane = study.ReferencePlane;
    settings.CellFormat = study.CellFormat;
    return settings;
}

}  // namespace Ulzo::EventLists
