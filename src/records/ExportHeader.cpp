/*
 * Describes a run as an ordered list of name and value pairs and turns that list into CSV or
 * Markdown header text. DescribeRun gathers the pairs from the study, with a helper for each value
 * that needs wording of its own. WithDecimalCommas works on the pairs, so it has to run before
 * CsvHeaderLines makes text of them. ReadCsvHeader takes the CSV form apart again, relying on the
 * same "# " and ": " marks that CsvHeaderLines writes.
 */
#include "records/ExportHeader.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "CsvChunkWriter.h"
#include "ephemeris/Ayanamsa.h"
#include "ephemeris/CellFormat.h"
#include "ephemeris/Compute.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/IsoDateTimeText.h"
#include "ephemeris/StudyEnums.h"
#include "library/InvariantNumber.h"
#include "records/AyanamsaAtStart.h"
#include "records/Studies.h"
#include "records/WallClockSteps.h"
#include "services/ApplicationVersion.h"

namespace Ulzo::Records {

using namespace Ulzo::EphemerisEngine;
using Library::InvariantNumber;

namespace {

// The data files cover the years in blocks of 600 ("sepl_18.se1": 1800 to 2399).
constexpr int YearsPerDataFile = 600;

// Floor, not a plain cast, keeps times before 1970 on their own day: 18:00 on 31 December 1969
// lies six hours before the epoch, and cutting towards zero would give 1 January 1970.
int YearOf(LocalDateTime value) {
    return static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(value)}.year());
}

// Which data files the run's years need and whether the folder the library
// reads holds them; where one is missing the library falls back to its
// built-in Moshier ephemeris for those years.
std::string EphemerisUsed(const EphemeridesStudy& study) {
    // Whole-number division finds the block: 1850 / 600 is 3 and 2450 / 600 is 4, so a run between
    // those years needs the files numbered 18 and 24.
    const int firstBlock = YearOf(study.FirstInstant()) / YearsPerDataFile;
    const int lastBlock = YearOf(study.EndDateTime) / YearsPerDataFile;
    const std::filesystem::path folder = Ephemeris::DataPath().value_or("");
    std::string files;
    std::string missing;
    for (int block = firstBlock; block <= lastBlock; ++block) {
        char number[16];
        // The file number is the block's first year in centuries, padded to two digits: block 3
        // gives 18, block 1 gives 06.
        std::snprintf(number, sizeof number, "%02d", block * YearsPerDataFile / 100);
        // Each block has three files: planets, the Moon and the main asteroids.
        for (const char* prefix : {"sepl_", "semo_", "seas_"}) {
            const std::string name = prefix + std::string(number) + ".se1";
            std::error_code error;
            // With an error code given, a failed check throws nothing and the file is listed as
            // missing.
            std::string& list = std::filesystem::exists(folder / name, error) ? files : missing;
            list += (list.empty() ? "" : ", ") + name;
        }
    }
    // The span names whole blocks, not the run's own years: a run from 1850 to 1900 reads "years
    // 1800 to 2399".
    const std::string span = "years " + std::to_string(firstBlock * YearsPerDataFile) + " to " +
                             std::to_string((lastBlock + 1) * YearsPerDataFile - 1);
    if (missing.empty()) return "Swiss Ephemeris data files " + files + " (" + span + ")";
    return "the built-in Moshier ephemeris where these data files are missing: " + missing + " (" + span + ")" +
           (files.empty() ? "" : "; data files " + files);
}

// The library gives Delta T in days, hence the factor 86400: 0.0008 days becomes 69.12 seconds.
// The thread is made ready before the library is called.
std::string DeltaTAtStart(double julianDayUt) {
    Ephemeris::EnsureThreadInitialized();
    char error[EphemerisEngine::Compute::ErrorTextCapacity] = {};
    const double days =
        EphemerisEngine::Compute::swe_deltat_ex(julianDayUt, EphemerisEngine::Flags::SwissEphemeris, error);
    return InvariantNumber::Format(days * 86400.0) +
           " s at the start, from the library's model for the Swiss Ephemeris data";
}

std::string Frame(const EphemeridesStudy& study) {
    std::string frame = std::string(Description(study.CoordinateOrigin())) + " apparent positions, true equinox";
    frame += study.ReferencePlane == ReferencePlane::Equatorial ? " and equator of date" : " and ecliptic of date";
    // The extra clause needs both conditions, as only a sidereal run in the equatorial plane
    // counts right ascension from that point.
    if (study.ZodiacSystem == ZodiacSystem::Sidereal && study.ReferencePlane == ReferencePlane::Equatorial)
        frame += "; right ascension counted from the ayanamsa's point of the ecliptic";
    return frame;
}

std::string Units(const CellFormat& format, ReferencePlane plane) {
    std::string units;
    const bool equatorial = plane == ReferencePlane::Equatorial;
    // The sign form falls under degrees, minutes, seconds here, because only an ecliptic longitude
    // shows a sign; latitude and declination use this wording as it is.
    const char* angles = format.Angles == AngleForm::DecimalDegrees ? "decimal degrees" : "degrees, minutes, seconds";
    units += equatorial ? "right ascension in " : "longitude in ";
    // The hour forms count only in the equatorial plane. A right ascension in neither of them is
    // described by the angle form.
    if (equatorial && format.RightAscension == RightAscensionForm::HoursMinutesSeconds)
        units += "hours, minutes, seconds";
    else if (equatorial && format.RightAscension == RightAscensionForm::DecimalHours)
        units += "decimal hours";
    else
        units += format.Angles == AngleForm::SignDegreesMinutesSeconds && !equatorial ? "sign, degrees, minutes, seconds"
                                                                                       : angles;
    units += equatorial ? "; declination in " : "; latitude in ";
    units += angles;
    units += "; distance in ";
    units += format.Distance == DistanceUnit::Kilometres            ? "km"
             : format.Distance == DistanceUnit::EarthRadiiForTheMoon ? "AU (the Moon in Earth radii of 6378.137 km)"
                                                                     : "AU";
    // Speed is given in degrees even when right ascension is shown in hours.
    units += equatorial ? "; speed in degrees of right ascension per day" : "; speed in degrees of longitude per day";
    return units;
}

// With two decimals shown, a value is settled to four places and then cut to two.
std::string CutRule(const CellFormat& format) {
    return "each value settled to two places beyond the last one shown and cut there, never rounded (" +
           std::to_string(format.Decimals) + " decimal places)";
}

// Only the columns the study shows, each with its unit and scale.
std::string TimeColumnsText(const EphemeridesStudy& study) {
    // Parts are joined by "; " only where text already stands, so a single column gets no
    // separator and no columns give an empty string.
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    if (study.TimeColumns.DeltaT)
        add("ΔT (TT − UT) in seconds, " + std::to_string(TimeColumnCells::DeltaTDecimals) + " decimal places");
    // Only a TT run has its Julian day in TT; the other three time scales are described as UT.
    if (study.TimeColumns.JulianDay)
        add(std::string("Julian day in ") +
            (study.TimeScale == TimeScale::Tt ? "terrestrial time (TT)" : "universal time (UT)") + ", " +
            std::to_string(TimeColumnCells::JulianDayDecimals) + " decimal places");
    if (study.TimeColumns.Utc) add("UTC as ISO 8601 to the second");
    return text;
}

std::string TimeScaleText(const EphemeridesStudy& study) {
    switch (study.TimeScale) {
        case TimeScale::Utc: return "UTC, steps fixed in UTC, positions at the matching universal time (UT1)";
        case TimeScale::Ut1: return "UT1, universal time, positions from the library's universal-time call";
        case TimeScale::Tt: return "TT, terrestrial time, positions from the library's ephemeris-time call";
        // Local time leaves the switch because its wording also depends on the step unit and on
        // KeepClockTime.
        case TimeScale::Local: break;
    }
    std::string text = "the place's local time (its zone's offset from UTC), steps fixed in universal time (UT1)";
    // KeepClockTime changes the wording only for units that clock steps apply to. For other units
    // the steps stay in universal time, and the note on repeated times is added instead.
    if (study.KeepClockTime && WallClockSteps::Applies(study.TimeUnit))
        text = "the place's local time (its zone's offset from UTC), steps on the place's clock";
    if (!WallClockSteps::Applies(study.TimeUnit)) text += "; a time the clocks repeat carries its offset";
    return text;
}

}  // namespace

// Fields that do not apply are left out, not written empty: a study without a location has no
// place fields, and a tropical one no ayanamsa fields. WithDecimalCommas picks fields by the names
// given here, so renaming one means looking at its list too.
ExportHeaderFields DescribeRun(const EphemeridesStudy& study) {
    ExportHeaderFields fields;
    const auto add = [&fields](std::string name, std::string value) {
        fields.emplace_back(std::move(name), std::move(value));
    };
    add("Exported by", "Ulzo " + Ulzo::Services::ApplicationVersion::Get());
    add("Swiss Ephemeris", EphemerisEngine::Compute::swe_version());
    add("Ephemeris", EphemerisUsed(study));
    const double startJulianDayUt = StartJulianDayUt(study);
    add("Study", study.Name());
    add("Kind", std::string(Description(study.CoordinateOrigin())));
    if (study.Location) {
        add("Place", study.Location->Name);
        add("Latitude", InvariantNumber::Format(study.Location->Latitude));
        add("Longitude", InvariantNumber::Format(study.Location->Longitude));
        add("Elevation (m)", InvariantNumber::Format(study.Location->HeightInMetres()));
        add("Time zone", study.Location->TimeZoneId);
    }
    add("Time scale", TimeScaleText(study));
    add("Delta T", DeltaTAtStart(startJulianDayUt));
    add("Zodiac", std::string(Description(study.ZodiacSystem)));
    if (study.ZodiacSystem == ZodiacSystem::Sidereal) {
        add("Ayanamsa", AyanamsaName(study.Ayanamsa) + " (mode " + std::to_string(study.Ayanamsa.Mode) + ")");
        // A user-defined ayanamsa is not fixed by its mode number alone, so its reference value
        // and date are written as well.
        if (study.Ayanamsa.IsUserDefined())
            add("Ayanamsa reference", InvariantNumber::Format(study.Ayanamsa.ReferenceValue) + " degrees at Julian day " +
                                          InvariantNumber::Format(study.Ayanamsa.ReferenceJulianDayUt) + " UT");
        add("Ayanamsa value", InvariantNumber::Format(AyanamsaDegreesAtStart(study)) + " degrees at the start");
    }
    add("Reference plane", std::string(Description(study.ReferencePlane)));
    add("Frame", Frame(study));
    add("Start", IsoSecondsText(study.FirstInstant()));
    add("End", IsoSecondsText(study.EndDateTime) + " (not included)");
    add("Step", std::to_string(study.Interval) + " " + std::string(Description(study.TimeUnit)));
    add("Units", Units(study.CellFormat, study.ReferencePlane));
    if (!study.TimeColumns.IsDefault()) add("Time columns", TimeColumnsText(study));
    add("Values", CutRule(study.CellFormat));
    return fields;
}

// Works on its own copy of the fields. "69.12 s" becomes "69,12 s", while "sepl_18.se1" keeps its
// point because a letter follows it. The names in `kept` must match those in DescribeRun letter
// for letter, or a version such as "2.10" would turn into "2,10".
ExportHeaderFields WithDecimalCommas(ExportHeaderFields fields) {
    static const std::set<std::string, std::less<>> kept{"Exported by", "Swiss Ephemeris", "Study", "Place"};
    for (auto& [name, value] : fields) {
        if (kept.contains(name)) continue;
        for (std::size_t i = 0; i < value.size(); ++i)
            if (value[i] == '.' && CsvChunkWriter::IsDecimalPoint(value, i)) value[i] = ',';
    }
    return fields;
}

std::string CsvHeaderLines(const ExportHeaderFields& fields) {
    std::string lines;
    for (const auto& [name, value] : fields) lines += "# " + name + ": " + value + "\r\n";
    return lines;
}

std::string MarkdownHeaderBlock(const ExportHeaderFields& fields) {
    std::string block;
    for (const auto& [name, value] : fields) block += "- **" + name + "**: " + value + "\r\n";
    // The blank line ends the list, so that a table placed after it is not read as part of the
    // last item.
    return block + "\r\n";
}

// Reading stops at the first line that does not begin with "# ", so the rows below are never taken
// for fields, and a text that starts otherwise gives an empty list.
ExportHeaderFields ReadCsvHeader(const std::string& text) {
    ExportHeaderFields fields;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line) && line.rfind("# ", 0) == 0;) {
        // getline splits at LF and leaves the CR, which would otherwise end up in the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first ": " after the mark divides the line, so a value may hold another one but a
        // name may not. In "# Start: 2000" it stands at 7: the name is the five characters from 2,
        // the value begins at 9.
        const auto colon = line.find(": ", 2);
        // A line without the divider is passed over and reading goes on.
        if (colon == std::string::npos) continue;
        fields.emplace_back(line.substr(2, colon - 2), line.substr(colon + 2));
    }
    return fields;
}

}  // namespace Ulzo::Records
