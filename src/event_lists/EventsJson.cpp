/*
 * Turns an event search's query, its result and a set of event choices into ordered JSON and back.
 * The FromJson functions mirror the ToJson ones member by member, so a name changed on one side
 * must change on the other. Reading goes through Members, which checks presence and type, and
 * through the EnumNames tables, which both directions share; what they refuse surfaces as
 * JsonReadException. A query is rebuilt and put through Events::Validate before its events and
 * spans are read. The choices lie flat among the query's own members, and also stand alone as
 * settings, where ChoicesFromJson checks angles and orb itself.
 */
#include "event_lists/EventsJson.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/Exceptions.h"
#include "ephemeris/JsonReadException.h"
#include "ephemeris/StrictJson.h"
#include "library/InvariantNumber.h"

namespace Ulzo::EventLists {

using Events::AspectMoment;
using Events::DeclinationSide;
using Events::Event;
using Events::EventKind;
using Events::EventQuery;
using Events::EventResult;
using Events::LunarPhase;
using Events::RetrogradeSpan;
using Events::StationMotion;
using Json = nlohmann::ordered_json;
using Ulzo::EphemerisEngine::CoordinateOrigin;
using Ulzo::EphemerisEngine::JsonReadException;
using Ulzo::EphemerisEngine::Location;
using Ulzo::EphemerisEngine::ReferencePlane;
using Ulzo::EphemerisEngine::ZodiacSystem;

namespace {

// An enumeration's values 0, 1, ... by the names the file holds.
template <class Enum, size_t Count>
struct EnumNames {
    // A name's position is its enumerator's value, so the order must follow the enumeration: an
    // enumerator inserted in the middle without its name here would shift the meaning of those
    // after it.
    std::array<std::string_view, Count> Names;

    // at() throws std::out_of_range for a value past the table, so an enumerator without a name is
    // never written under another's.
    std::string_view Of(Enum value) const { return Names.at(static_cast<size_t>(value)); }
    Enum Read(const Json& value, std::string_view member) const {
        // The match is exact, case included, and numbers are refused even when they equal an
        // enumerator's value. With KindNames, "Ingress" is found at index 1 and gives that
        // enumerator, while "ingress" or a plain 1 ends in the exception below.
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            for (size_t i = 0; i < Count; ++i)
                if (Names[i] == text) return static_cast<Enum>(i);
        }
        throw JsonReadException("The JSON value " + value.dump() + " of \"" + std::string(member) +
                                "\" is not one of its names.");
    }
};

// These texts are part of the saved format: changing one makes data written with the old text
// unreadable. RetrogradeSpan has no entry, so Read cannot return it.
constexpr EnumNames<EventKind, 6> KindNames{
    {"Station", "Ingress", "Aspect", "LunarPhase", "DeclinationZero", "OutOfBounds"}};
constexpr EnumNames<StationMotion, 2> MotionNames{{"Retrograde", "Direct"}};
constexpr EnumNames<AspectMoment, 3> MomentNames{{"Exact", "Enter", "Leave"}};
constexpr EnumNames<LunarPhase, 4> PhaseNames{{"New", "FirstQuarter", "Full", "LastQuarter"}};
constexpr EnumNames<DeclinationSide, 2> SideNames{{"North", "South"}};
constexpr EnumNames<CoordinateOrigin, 3> OriginNames{{"Geocentric", "Topocentric", "Heliocentric"}};
constexpr EnumNames<ZodiacSystem, 2> ZodiacNames{{"Tropical", "Sidereal"}};
constexpr EnumNames<ReferencePlane, 2> PlaneNames{{"Ecliptic", "Equatorial"}};

// The members of one JSON object, each read once with its type checked.
class Members {
public:
    // Keeps a reference to the object, not a copy, so the JSON must outlive this reader; the name
    // is copied for later messages. Testing for an object here lets the accessors look up members
    // without asking again.
    Members(const Json& object, std::string_view name) : object_(object), name_(name) {
        if (!object.is_object())
            throw JsonReadException("The JSON value of \"" + std::string(name) + "\" is not an object.");
    }

    // Tells presence only: a member holding null counts as there, so an optional date written as
    // null is refused by Number instead of being taken as absent.
    bool Has(std::string_view member) const { return object_.contains(member); }
    // The reference returned points into the JSON that was passed in and stays valid only as long
    // as that does.
    const Json& At(std::string_view member) const {
        const auto found = object_.find(member);
        if (found == object_.end())
            throw JsonReadException("The member \"" + std::string(member) + "\" of \"" + name_ + "\" is missing.");
        return *found;
    }
    // Whole numbers pass as well, so an orb stored as 3 reads as 3.0; a number in quotes is
    // refused.
    double Number(std::string_view member) const {
        const Json& value = At(member);
        if (!value.is_number()) Refuse(value, member, "a number");
        return value.get<double>();
    }
    int32_t Int(std::string_view member) const { return Ulzo::EphemerisEngine::ReadInt32(At(member), member); }
    bool Bool(std::string_view member) const {
        const Json& value = At(member);
        if (!value.is_boolean()) Refuse(value, member, "true or false");
        return value.get<bool>();
    }
    std::string Text(std::string_view member) const {
        const Json& value = At(member);
        if (!value.is_string()) Refuse(value, member, "a text");
        return value.get<std::string>();
    }
    const Json& Array(std::string_view member) const {
        const Json& value = At(member);
        if (!value.is_array()) Refuse(value, member, "a list");
        return value;
    }
    // The result type comes from the table handed in: with KindNames it is an EventKind, with
    // SideNames a DeclinationSide.
    template <class Names>
    auto Enum(std::string_view member, const Names& names) const {
        return names.Read(At(member), member);
    }

private:
    // Never returns, so the accessors can go straight on to the conversion after their type check.
    [[noreturn]] static void Refuse(const Json& value, std::string_view member, std::string_view expected) {
        throw JsonReadException("The JSON value " + value.dump() + " of \"" + std::string(member) + "\" is not " +
                                std::string(expected) + ".");
    }

    const Json& object_;
    std::string name_;
};

// Shared by the query and the settings, whose objects name these members alike. It asks only for
// its own members, so the others in a query's object do not disturb it. Ranges are left to the
// callers.
EventChoices ReadChoices(const Members& members) {
    EventChoices choices;
    choices.Stations = members.Bool("Stations");
    choices.Shadows = members.Bool("Shadows");
    choices.Ingresses = members.Bool("Ingresses");
    choices.Aspects = members.Bool("Aspects");
    choices.LunarPhases = members.Bool("LunarPhases");
    choices.DeclinationZero = members.Bool("DeclinationZero");
    choices.OutOfBounds = members.Bool("OutOfBounds");
    // Drops whatever angles a new EventChoices starts with; otherwise the stored ones would be
    // added to them.
    choices.AspectAngles.clear();
    for (const Json& angle : members.Array("AspectAngles")) {
        if (!angle.is_number())
            throw JsonReadException("The JSON value " + angle.dump() + " of \"AspectAngles\" is not a number.");
        choices.AspectAngles.push_back(angle.get<double>());
    }
    choices.Orb = members.Number("Orb");
    return choices;
}

Json ObserverToJson(const Location& observer) {
    return Json{{"Name", observer.Name},
                {"TimeZoneId", observer.TimeZoneId},
                {"Latitude", observer.Latitude},
                {"Longitude", observer.Longitude},
                {"Height", observer.Height}};
}

Location ObserverFromJson(const Json& value) {
    const Members members(value, "Observer");
    Location observer(members.Text("Name"), members.Text("TimeZoneId"), members.Number("Latitude"),
                      members.Number("Longitude"), members.Number("Height"));
    // Checked here, as the type checks alone would let through a number such as a latitude of 200.
    if (!Location::IsValidLatitude(observer.Latitude) || !Location::IsValidLongitude(observer.Longitude) ||
        !Location::IsValidHeight(observer.Height))
        throw JsonReadException("The \"Observer\" lies outside the latitudes, longitudes or heights on offer.");
    return observer;
}

Json QueryToJson(const EventQuery& query) {
    Json json;
    json["Bodies"] = query.Bodies;
    json["Origin"] = OriginNames.Of(query.Origin);
    // Written only when set; QueryFromJson takes a missing member as no observer.
    if (query.Observer) json["Observer"] = ObserverToJson(*query.Observer);
    json["Zodiac"] = ZodiacNames.Of(query.Zodiac);
    json["Ayanamsa"] = Json{{"Mode", query.Ayanamsa.Mode},
                            {"ReferenceJulianDay", query.Ayanamsa.ReferenceJulianDayUt},
                            {"ReferenceValue", query.Ayanamsa.ReferenceValue}};
    json["Plane"] = PlaneNames.Of(query.Plane);
    json["Start"] = query.StartJulianDayUt;
    json["End"] = query.EndJulianDayUt;
    // update() merges the choices into this object instead of nesting them, which is why
    // QueryFromJson hands the same Members to ReadChoices.
    json.update(ChoicesToJson(ChoicesOf(query)));
    return json;
}

EventQuery QueryFromJson(const Json& value) {
    const Members members(value, "Query");
    EventQuery query;
    // Cleared first, so that the query holds the stored bodies alone, in their stored order.
    query.Bodies.clear();
    for (const Json& body : members.Array("Bodies"))
        query.Bodies.push_back(Ulzo::EphemerisEngine::ReadInt32(body, "Bodies"));
    query.Origin = members.Enum("Origin", OriginNames);
    if (members.Has("Observer")) query.Observer = ObserverFromJson(members.At("Observer"));
    query.Zodiac = members.Enum("Zodiac", ZodiacNames);
    // A reader of its own for the nested object, so that a missing "Mode" is reported as missing
    // from "Ayanamsa" and not from "Query".
    const Members ayanamsa(members.At("Ayanamsa"), "Ayanamsa");
    query.Ayanamsa.Mode = ayanamsa.Int("Mode");
    query.Ayanamsa.ReferenceJulianDayUt = ayanamsa.Number("ReferenceJulianDay");
    query.Ayanamsa.ReferenceValue = ayanamsa.Number("ReferenceValue");
    query.Plane = members.Enum("Plane", PlaneNames);
    query.StartJulianDayUt = members.Number("Start");
    query.EndJulianDayUt = members.Number("End");
    // Read into a separate value because it is needed twice: for WithChoices and for the lunar
    // phases set again after it.
    const EventChoices choices = ReadChoices(members);
    query = WithChoices(std::move(query), choices);
    // As searched: a heliocentric query may hold the choice of lunar phases.
    query.LunarPhases = choices.LunarPhases;
    // Runs last, when every field is in place. The ArgumentException is turned into a
    // JsonReadException, so a caller meets a query that cannot be searched in the same way as a
    // malformed one.
    try {
        Events::Validate(query);
    } catch (const Ulzo::Core::ArgumentException& refused) {
        throw JsonReadException("The saved events' \"Query\" cannot be searched: " + std::string(refused.what()));
    }
    return query;
}

// Each kind keeps the fields it uses; the others keep their defaults.
Json EventToJson(const Event& event) {
    // Numbers must be finite to survive the round trip: the JSON library writes NaN and infinity
    // as null, which Number refuses on reading.
    Json json{{"JulianDay", event.JulianDayUt}, {"Kind", KindNames.Of(event.Kind)}, {"Body", event.Body}};
    // These two kinds join two bodies. EventFromJson makes the same test and then requires each of
    // the pair's members, so the two conditions must stay alike.
    const bool pair = event.Kind == EventKind::Aspect || event.Kind == EventKind::LunarPhase;
    if (pair) json["OtherBody"] = event.OtherBody;
    switch (event.Kind) {
        case EventKind::Station:
            json["Motion"] = MotionNames.Of(event.Motion);
            break;
        case EventKind::Ingress:
            json["Sign"] = event.Sign;
            break;
        case EventKind::Aspect:
            json["Angle"] = event.Angle;
            json["Moment"] = MomentNames.Of(event.Moment);
            break;
        case EventKind::LunarPhase:
            json["Phase"] = PhaseNames.Of(event.Phase);
            break;
        // Out of bounds needs a moment as well as a side, so it goes on into the next case. Ending
        // here would leave out "Side", and EventFromJson would refuse the event.
        case EventKind::OutOfBounds:
            json["Moment"] = MomentNames.Of(event.Moment);
            [[fallthrough]];
        case EventKind::DeclinationZero:
            json["Side"] = SideNames.Of(event.Side);
            break;
        // Spans are kept apart, as "RetrogradeSpans"; a list's rows are never written.
        case EventKind::RetrogradeSpan:
            break;
    }
    if (pair) json["Separation"] = event.Separation;
    json["Position"] = event.Position;
    json["Speed"] = event.Speed;
    if (pair) {
        json["OtherPosition"] = event.OtherPosition;
        json["OtherSpeed"] = event.OtherSpeed;
    }
    if (event.Kind == EventKind::DeclinationZero || event.Kind == EventKind::OutOfBounds) {
        json["Declination"] = event.Declination;
        json["DeclinationSpeed"] = event.DeclinationSpeed;
    }
    return json;
}

Event EventFromJson(const Json& value) {
    const Members members(value, "Events");
    Event event;
    event.JulianDayUt = members.Number("JulianDay");
    // Must be read before the members below, as the kind decides which of them are required.
    event.Kind = members.Enum("Kind", KindNames);
    event.Body = members.Int("Body");
    const bool pair = event.Kind == EventKind::Aspect || event.Kind == EventKind::LunarPhase;
    if (pair) event.OtherBody = members.Int("OtherBody");
    switch (event.Kind) {
        case EventKind::Station:
            event.Motion = members.Enum("Motion", MotionNames);
            break;
        case EventKind::Ingress:
            event.Sign = members.Int("Sign");
            // Bounds the index to the twelve signs: 0 and 11 pass, 12 and -1 are refused.
            if (event.Sign < 0 || event.Sign > 11)
                throw JsonReadException("The \"Sign\" " + std::to_string(event.Sign) + " is not 0 to 11.");
            break;
        case EventKind::Aspect:
            event.Angle = members.Number("Angle");
            event.Moment = members.Enum("Moment", MomentNames);
            break;
        case EventKind::LunarPhase:
            event.Phase = members.Enum("Phase", PhaseNames);
            break;
        case EventKind::OutOfBounds:
            event.Moment = members.Enum("Moment", MomentNames);
            [[fallthrough]];
        case EventKind::DeclinationZero:
            event.Side = members.Enum("Side", SideNames);
            break;
        case EventKind::RetrogradeSpan:  // not among the kinds' names
            break;
    }
    if (pair) event.Separation = members.Number("Separation");
    event.Position = members.Number("Position");
    event.Speed = members.Number("Speed");
    if (pair) {
        event.OtherPosition = members.Number("OtherPosition");
        event.OtherSpeed = members.Number("OtherSpeed");
    }
    // Only these two kinds carry a declination; for the others the members are not looked for and
    // the fields keep their defaults.
    if (event.Kind == EventKind::DeclinationZero || event.Kind == EventKind::OutOfBounds) {
        event.Declination = members.Number("Declination");
        event.DeclinationSpeed = members.Number("DeclinationSpeed");
    }
    return event;
}

Json SpanToJson(const RetrogradeSpan& span) {
    Json json{{"Body", span.Body},
              {"Retrograde", span.RetrogradeJulianDayUt},
              {"Direct", span.DirectJulianDayUt},
              {"RetrogradePosition", span.RetrogradePosition},
              {"DirectPosition", span.DirectPosition}};
    // A shadow date that is not known is left out altogether, not written as null, since
    // SpanFromJson tells the two cases apart by presence.
    if (span.PreShadowJulianDayUt) json["PreShadow"] = *span.PreShadowJulianDayUt;
    if (span.PostShadowJulianDayUt) json["PostShadow"] = *span.PostShadowJulianDayUt;
    return json;
}

RetrogradeSpan SpanFromJson(const Json& value) {
    const Members members(value, "RetrogradeSpans");
    RetrogradeSpan span;
    span.Body = members.Int("Body");
    span.RetrogradeJulianDayUt = members.Number("Retrograde");
    span.DirectJulianDayUt = members.Number("Direct");
    span.RetrogradePosition = members.Number("RetrogradePosition");
    span.DirectPosition = members.Number("DirectPosition");
    if (members.Has("PreShadow")) span.PreShadowJulianDayUt = members.Number("PreShadow");
    if (members.Has("PostShadow")) span.PostShadowJulianDayUt = members.Number("PostShadow");
    return span;
}

}  // namespace

Json EventsToJson(const EventQuery& query, const EventResult& result) {
    // Made an array explicitly: a default Json is null, so a search without events would otherwise
    // store null, which Members::Array refuses on reading.
    Json events = Json::array();
    for (const Event& event : result.Events) events.push_back(EventToJson(event));
    Json spans = Json::array();
    for (const RetrogradeSpan& span : result.RetrogradeSpans) spans.push_back(SpanToJson(span));
    return Json{{"Query", QueryToJson(query)}, {"Events", std::move(events)}, {"RetrogradeSpans", std::move(spans)}};
}

// Serves both as the standalone settings and, through QueryToJson, as part of a query, so a member
// renamed here changes both forms.
Json ChoicesToJson(const EventChoices& choices) {
    return Json{{"Stations", choices.Stations},
                {"Shadows", choices.Shadows},
                {"Ingresses", choices.Ingresses},
                {"Aspects", choices.Aspects},
                {"LunarPhases", choices.LunarPhases},
                {"DeclinationZero", choices.DeclinationZero},
                {"OutOfBounds", choices.OutOfBounds},
                {"AspectAngles", choices.AspectAngles},
                {"Orb", choices.Orb}};
}

EventChoices ChoicesFromJson(const Json& value) {
    EventChoices choices = ReadChoices(Members(value, "EventSettings"));
    using Ulzo::Library::InvariantNumber;
    // Compared exactly, without a tolerance, so 72 and 72.0 pass while 72.5 is refused. An empty
    // list passes. A query does not come through here; QueryFromJson relies on Events::Validate
    // instead.
    for (const double angle : choices.AspectAngles) {
        if (std::find(std::begin(Events::AvailableAspectAngles), std::end(Events::AvailableAspectAngles), angle) ==
            std::end(Events::AvailableAspectAngles))
            throw JsonReadException("AspectAngles " + InvariantNumber::Format(angle) +
                                    ", which is not one of 0, 30, 45, 60, 72, 90, 120, 135, 144, 150 and 180.");
    }
    // Both ends are allowed: 0 and 15 pass, 15.5 does not. Put as a negated range, the test would
    // also refuse NaN, for which each comparison is false.
    if (!(choices.Orb >= 0 && choices.Orb <= 15))
        throw JsonReadException("Orb " + InvariantNumber::Format(choices.Orb) +
                                ", which is not an orb from 0 to 15 degrees.");
    return choices;
}

StoredEvents EventsFromJson(const Json& value) {
    const Members members(value, "Events result");
    StoredEvents stored;
    // Comes first, so an unusable query throws before the possibly long lists are read. Any
    // exception here or below discards the whole result; no partial one is returned.
    stored.Query = QueryFromJson(members.At("Query"));
    for (const Json& event : members.Array("Events")) stored.Result.Events.push_back(EventFromJson(event));
    for (const Json& span : members.Array("RetrogradeSpans"))
        stored.Result.RetrogradeSpans.push_back(SpanFromJson(span));
    return stored;
}

}  // namespace Ulzo::EventLists
