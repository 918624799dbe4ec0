/*
 * Turns command-line options into a study that is ready to run. AddStudyOptions registers the
 * options from one table; after parsing, StudyFromOptions creates a study of the chosen kind,
 * fills in its bodies, metrics, location, time range and cell format, and has it validate the
 * whole. Bodies, a location and both dates are required, while many other options leave the
 * study's initial value alone when they are not given. Input refused here ends in the parser's
 * Fail, which this code relies on not to return.
 */
#include "command_line/TableStudy.h"

#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <limits>

#include "command_line/CommandParser.h"
#include "ephemeris/EphemerisBodies.h"
#include "ephemeris/IanaTimeZone.h"
#include "presets/LocationsDataService.h"
#include "services/AppDataService.h"
#include "services/DeploymentSettings.h"
#include "timezone/TimeZoneLookup.h"
#include "workspace_models/EphemeridesStudies.h"

namespace Ulzo::CommandLine {

namespace SE = Ulzo::EphemerisEngine;

namespace {

// One row of the option table. A null Value marks an option that takes no value, such as
// keep-clock-time.
struct OptionText {
    const char* Name;
    const char* Description;
    const char* Value;
};

// Each Name is the key by which the functions below read the option, so renaming one means
// changing both places. The defaults named in the descriptions are not set from here: they come
// from the code that reads an option or from the study's initial values.
const OptionText StudyOptions[] = {
    {"kind", "The kind of study: geocentric (the default), topocentric or heliocentric.", "KIND"},
    {"name", "The study's name, as its descriptive header and a saved workspace show it.", "NAME"},
    {"bodies", "The bodies, by name or short name, separated by commas (Sun,Moon,Mercury).", "LIST"},
    {"metrics", "The metrics: longitude, sign, latitude, distance, speed (all by default).", "LIST"},
    {"location", "A location of the shared locations list, by name.", "NAME"},
    {"latitude", "The location's latitude in degrees, north positive (instead of --location).", "DEGREES"},
    {"longitude", "The location's longitude in degrees, east positive (instead of --location).", "DEGREES"},
    {"height", "The location's height above sea level in feet (0 by default).", "FEET"},
    {"time-zone", "The location's time zone (America/New_York); by default the zone its coordinates lie in.", "ZONE"},
    {"zodiac", "tropical (the default) or sidereal.", "ZODIAC"},
    {"ayanamsa", "A sidereal study's ayanamsa, the library's mode number (0, Fagan/Bradley, by default).", "MODE"},
    {"plane", "The reference plane: ecliptic (the default) or equatorial.", "PLANE"},
    {"start", "The first instant, YYYY-MM-DD or YYYY-MM-DDTHH:MM[:SS].", "DATE"},
    {"end", "The end, not included, YYYY-MM-DD or YYYY-MM-DDTHH:MM[:SS].", "DATE"},
    {"interval", "The step, a whole number of units (1 by default).", "N"},
    {"unit", "The step's unit: seconds, minutes, hours, days (the default), months or years.", "UNIT"},
    {"time-scale",
     "What the dates and the Date Time column are read in: local (the location's time, the default), "
     "utc, ut1 or tt.",
     "SCALE"},
    {"keep-clock-time", "Steps of a day or longer keep the first step's wall-clock time.", nullptr},
    {"decimals", "Decimal places of the cells, 0 to 10 (5 by default).", "N"},
    {"angles", "Angles as decimal (the default), dms or sign (03°Leo27′24.4″).", "FORM"},
    {"right-ascension", "Right ascension as angle (the default), hms or hours.", "FORM"},
    {"distance", "Distances in au (the default), km or earth-radii (the Moon).", "UNIT"},
};

// Reads a date option as calendar and clock fields and copies them without converting between
// zones; the study's time scale says how they are to be read. Fractions of a second are dropped,
// so 06:30:15.750 becomes 06:30:15.
SE::LocalDateTime DateOption(const CommandParser& parser, const QString& name) {
    const QString text = parser.Value(name).trimmed();
    QDateTime value = QDateTime::fromString(text, Qt::ISODate);
    // Ten characters is the length of YYYY-MM-DD: a bare date that the first attempt did not
    // accept gets midnight as its time.
    if (!value.isValid() && text.size() == 10) value = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
    if (!value.isValid() || text.isEmpty())
        parser.Fail(
            QStringLiteral("--%1 takes a date YYYY-MM-DD or YYYY-MM-DDTHH:MM[:SS], not \"%2\"").arg(name, text));
    const QDate date = value.date();
    const QTime time = value.time();
    return SE::MakeLocalDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

// Creates the study class that belongs to the chosen kind. This comes before the other options are
// applied, because the class decides which bodies are on offer.
std::shared_ptr<Ulzo::Records::EphemeridesStudy> NewStudy(const CommandParser& parser, const std::string& name) {
    using namespace Ulzo::WorkspaceModels;
    const auto kind = parser.IsSet(QStringLiteral("kind"))
                          ? parser.Choice<SE::CoordinateOrigin>(QStringLiteral("kind"),
                                                                {{"geocentric", SE::CoordinateOrigin::Geocentric},
                                                                 {"topocentric", SE::CoordinateOrigin::Topocentric},
                                                                 {"heliocentric", SE::CoordinateOrigin::Heliocentric}})
                          : SE::CoordinateOrigin::Geocentric;
    // A placeholder for both start and end: the constructors need dates, and StudyFromOptions
    // replaces the two once it has read --start and --end.
    const auto start = SE::MakeLocalDateTime(2000, 1, 1);
    switch (kind) {
        case SE::CoordinateOrigin::Topocentric:
            return std::make_shared<TopocentricEphemeridesStudy>(name, std::nullopt, SE::ZodiacSystem::Tropical, kind,
                                                                 SE::ReferencePlane::Ecliptic, start, start);
        case SE::CoordinateOrigin::Heliocentric:
            return std::make_shared<HeliocentricEphemeridesStudy>(name, std::nullopt, SE::ZodiacSystem::Tropical, kind,
                                                                  SE::ReferencePlane::Ecliptic, start, start);
        case SE::CoordinateOrigin::Geocentric:
            break;
    }
    return std::make_shared<GeocentricEphemeridesStudy>(name, std::nullopt, SE::ZodiacSystem::Tropical, kind,
                                                        SE::ReferencePlane::Ecliptic, start, start);
}

// Looks each name up among the bodies this study offers, by full or short name and without regard
// to case, so \"moon\" finds Moon. The result keeps the order in which the names were typed, and a
// body named twice is added twice.
std::vector<SE::Body> ChosenBodies(const CommandParser& parser, const Ulzo::Records::EphemeridesStudy& study) {
    const QStringList names = parser.List(QStringLiteral("bodies"));
    if (names.isEmpty()) parser.Fail(QStringLiteral("--bodies names no body"));
    std::vector<SE::Body> bodies;
    for (const QString& name : names) {
        const auto& offered = study.EphemerisBodies().Bodies();
        const auto found = std::find_if(offered.begin(), offered.end(), [&](const SE::Body& body) {
            return name.compare(QString::fromStdString(body.Name()), Qt::CaseInsensitive) == 0 ||
                   name.compare(QString::fromStdString(body.ShortName()), Qt::CaseInsensitive) == 0;
        });
        if (found == offered.end())
            parser.Fail(QStringLiteral("--bodies names \"%1\", which is no body of this kind of study").arg(name));
        bodies.push_back(*found);
    }
    return bodies;
}

// Without --metrics the whole table is returned in its own order. Otherwise the names are matched
// without regard to case, then sorted and freed of duplicates.
std::vector<SE::EphemerisMetric> ChosenMetrics(const CommandParser& parser) {
    const std::pair<const char*, SE::EphemerisMetric> known[] = {{"longitude", SE::EphemerisMetric::Longitude},
                                                                 {"sign", SE::EphemerisMetric::SignPosition},
                                                                 {"latitude", SE::EphemerisMetric::Latitude},
                                                                 {"distance", SE::EphemerisMetric::Distance},
                                                                 {"speed", SE::EphemerisMetric::Speed}};
    std::vector<SE::EphemerisMetric> metrics;
    if (!parser.IsSet(QStringLiteral("metrics"))) {
        for (const auto& [name, metric] : known) metrics.push_back(metric);
        return metrics;
    }
    for (const QString& name : parser.List(QStringLiteral("metrics"))) {
        const auto found = std::find_if(std::begin(known), std::end(known), [&](const auto& entry) {
            return name.compare(QLatin1String(entry.first), Qt::CaseInsensitive) == 0;
        });
        if (found == std::end(known))
            parser.Fail(
                QStringLiteral("--metrics takes longitude, sign, latitude, distance or speed, not \"%1\"").arg(name));
        metrics.push_back(found->second);
    }
    // An option that is given but holds no names is refused, not taken as a request for all the
    // metrics.
    if (metrics.empty()) parser.Fail(QStringLiteral("--metrics names no metric"));
    // The window lists the metrics in one order, whatever order they were ticked in.
    std::sort(metrics.begin(), metrics.end());
    // std::unique removes only neighbouring duplicates, so it depends on the sort before it:
    // speed,sign,speed has its two speeds side by side by now and ends as two metrics.
    metrics.erase(std::unique(metrics.begin(), metrics.end()), metrics.end());
    return metrics;
}

// Finds a location by name in the shared list, without regard to case; the first match wins and
// empty entries are passed over. It is returned as a copy because the loaded list ends with this
// call.
SE::Location SharedLocation(const CommandParser& parser) {
    const QString name = parser.Value(QStringLiteral("location")).trimmed();
    Ulzo::Services::AppDataService appData(Ulzo::Services::ProductIdentity::ProductName,
                                           std::string(Ulzo::Services::ProductIdentity::SharedFolderName));
    Ulzo::Presets::LocationsDataService locations(appData);
    locations.Load();
    for (const auto& location : locations.Items())
        if (location && name.compare(QString::fromStdString(location->Name), Qt::CaseInsensitive) == 0)
            return *location;
    parser.Fail(QStringLiteral("--location names \"%1\", which is not in the shared locations list").arg(name));
}

// Takes the location either from the shared list or from coordinates, never from both. One
// coordinate alone already counts as the second way, and is then refused for lack of the other. A
// named location brings its own height and zone, so --height and --time-zone are read only along
// with coordinates.
SE::Location ChosenLocation(const CommandParser& parser) {
    const bool byName = parser.IsSet(QStringLiteral("location"));
    const bool byCoordinates = parser.IsSet(QStringLiteral("latitude")) || parser.IsSet(QStringLiteral("longitude"));
    if (byName && byCoordinates)
        parser.Fail(QStringLiteral("--location and --latitude/--longitude exclude each other"));
    if (byName) return SharedLocation(parser);
    if (!parser.IsSet(QStringLiteral("latitude")) || !parser.IsSet(QStringLiteral("longitude")))
        parser.Fail(QStringLiteral("needs --location, or --latitude and --longitude"));
    const double latitude = parser.Number(QStringLiteral("latitude"), -90, 90);
    const double longitude = parser.Number(QStringLiteral("longitude"), -180, 180);
    const double height =
        parser.IsSet(QStringLiteral("height"))
            ? parser.Number(QStringLiteral("height"), -SE::Location::MaxHeight, SE::Location::MaxHeight)
            : 0;
    std::string zone = parser.IsSet(QStringLiteral("time-zone"))
                           ? parser.Value(QStringLiteral("time-zone")).trimmed().toStdString()
                           : Ulzo::TimeZone::TimeZoneLookup::GetTimeZoneId(latitude, longitude);
    // Find is called only for the exception it throws on an unknown zone; its result is not used.
    // A zone looked up from the coordinates passes through the same check as a typed one.
    try {
        SE::IanaTimeZone::Find(zone);
    } catch (const std::exception&) {
        parser.Fail(QStringLiteral("--time-zone names \"%1\", which is no zone of the time-zone database")
                        .arg(QString::fromStdString(zone)));
    }
    // The coordinates serve as the name: 40.5 and -73.25 give \"40.5, -73.25\".
    return SE::Location(QStringLiteral("%1, %2").arg(latitude).arg(longitude).toStdString(), zone, latitude, longitude,
                        height);
}

// Changes the study's format in place, one field per option given; the other fields keep the
// values the study was created with.
void ApplyCellFormat(const CommandParser& parser, SE::CellFormat& format) {
    if (parser.IsSet(QStringLiteral("decimals")))
        format.Decimals = parser.Whole(QStringLiteral("decimals"), 0, SE::CellFormat::MaxDecimals);
    if (parser.IsSet(QStringLiteral("angles")))
        format.Angles = parser.Choice<SE::AngleForm>(QStringLiteral("angles"),
                                                     {{"decimal", SE::AngleForm::DecimalDegrees},
                                                      {"dms", SE::AngleForm::DegreesMinutesSeconds},
                                                      {"sign", SE::AngleForm::SignDegreesMinutesSeconds}});
    if (parser.IsSet(QStringLiteral("right-ascension")))
        format.RightAscension = parser.Choice<SE::RightAscensionForm>(
            QStringLiteral("right-ascension"), {{"angle", SE::RightAscensionForm::Degrees},
                                                {"hms", SE::RightAscensionForm::HoursMinutesSeconds},
                                                {"hours", SE::RightAscensionForm::DecimalHours}});
    if (parser.IsSet(QStringLiteral("distance")))
        format.Distance = parser.Choice<SE::DistanceUnit>(QStringLiteral("distance"),
                                                          {{"au", SE::DistanceUnit::AstronomicalUnits},
                                                           {"km", SE::DistanceUnit::Kilometres},
                                                           {"earth-radii", SE::DistanceUnit::EarthRadiiForTheMoon}});
}

}  // namespace

void AddStudyOptions(CommandParser& parser) {
    for (const auto& option : StudyOptions)
        parser.Add(QLatin1String(option.Name), QString::fromUtf8(option.Description),
                   option.Value ? QLatin1String(option.Value) : QString());
}

// Builds the study in an order that matters: the object first, since the bodies are chosen from
// those it offers, and the validation last, once every field has been filled in.
std::shared_ptr<Ulzo::Records::EphemeridesStudy> StudyFromOptions(const CommandParser& parser) {
    const std::string name =
        parser.IsSet(QStringLiteral("name")) ? parser.Value(QStringLiteral("name")).toStdString() : "Ephemeris";
    auto study = NewStudy(parser, name);
    study->Bodies = ChosenBodies(parser, *study);
    study->Metrics = ChosenMetrics(parser);
    study->Location = ChosenLocation(parser);
    if (parser.IsSet(QStringLiteral("zodiac")))
        study->ZodiacSystem = parser.Choice<SE::ZodiacSystem>(
            QStringLiteral("zodiac"),
            {{"tropical", SE::ZodiacSystem::Tropical}, {"sidereal", SE::ZodiacSystem::Sidereal}});
    if (parser.IsSet(QStringLiteral("ayanamsa"))) {
        // The upper limit stops just short of the user-defined mode. Being within the range is not
        // enough, so the number is then checked against the modes the library knows.
        study->Ayanamsa.Mode = parser.Whole(QStringLiteral("ayanamsa"), 0, SE::Ayanamsa::UserDefinedMode - 1);
        if (!SE::IsKnownAyanamsaMode(study->Ayanamsa.Mode))
            parser.Fail(QStringLiteral("--ayanamsa names no mode of the library: \"%1\"").arg(study->Ayanamsa.Mode));
    }
    if (parser.IsSet(QStringLiteral("plane")))
        study->ReferencePlane = parser.Choice<SE::ReferencePlane>(
            QStringLiteral("plane"),
            {{"ecliptic", SE::ReferencePlane::Ecliptic}, {"equatorial", SE::ReferencePlane::Equatorial}});
    if (!parser.IsSet(QStringLiteral("start")) || !parser.IsSet(QStringLiteral("end")))
        parser.Fail(QStringLiteral("needs --start and --end"));
    const SE::LocalDateTime start = DateOption(parser, QStringLiteral("start"));
    // The start is stored as a day and a time of day: 2024-03-01T06:30 becomes midnight of
    // 2024-03-01 and 6 h 30 min. floor keeps the time from going negative before the clock's
    // epoch: six hours before it gives day -1 and 18 hours, where truncation would give day 0 and
    // minus six hours.
    const auto day = std::chrono::floor<std::chrono::days>(start);
    study->StartDateTime = SE::LocalDateTime(day);
    study->StartTime = start - study->StartDateTime;
    // Unlike the start, the end is stored in one piece, with its time of day.
    study->EndDateTime = DateOption(parser, QStringLiteral("end"));
    // The lower limit of 1 keeps out a step of zero or a negative one, which would never reach the
    // end.
    if (parser.IsSet(QStringLiteral("interval")))
        study->Interval = parser.Whole(QStringLiteral("interval"), 1, std::numeric_limits<int>::max());
    if (parser.IsSet(QStringLiteral("unit")))
        study->TimeUnit = parser.Choice<SE::TimeUnit>(QStringLiteral("unit"), {{"seconds", SE::TimeUnit::Seconds},
                                                                               {"minutes", SE::TimeUnit::Minutes},
                                                                               {"hours", SE::TimeUnit::Hours},
                                                                               {"days", SE::TimeUnit::Days},
                                                                               {"months", SE::TimeUnit::Months},
                                                                               {"years", SE::TimeUnit::Years}});
    if (parser.IsSet(QStringLiteral("time-scale")))
        study->TimeScale = parser.Choice<SE::TimeScale>(QStringLiteral("time-scale"), {{"local", SE::TimeScale::Local},
                                                                                       {"utc", SE::TimeScale::Utc},
                                                                                       {"ut1", SE::TimeScale::Ut1},
                                                                                       {"tt", SE::TimeScale::Tt}});
    // Assigned whether or not the option is given, so leaving it out sets the field to false
    // instead of keeping the study's initial value.
    study->KeepClockTime = parser.IsSet(QStringLiteral("keep-clock-time"));
    ApplyCellFormat(parser, study->CellFormat);
    // The checks above look at one option at a time; this one sees the filled study. It has to
    // follow the last assignment, and its error is reported through Fail like those of the single
    // options.
    try {
        study->ValidateStoredSettings();
    } catch (const std::exception& error) {
        parser.Fail(QString::fromStdString(error.what()));
    }
    return study;
}

}  // namespace Ulzo::CommandLine
