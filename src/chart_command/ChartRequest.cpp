/*
 * Declares the chart options on a parser and turns their values into a ChartRequest, stopping at
 * the first value it cannot accept. AddChartOptions has to run on the parser before it parses, and
 * ReadChartRequest afterwards. Options left out keep the defaults of ChartRequest, except that at
 * least one output file must be named. The helpers rely on the parser's Fail not returning.
 */
#include "chart_command/ChartRequest.h"

#include <QRegularExpression>
#include <algorithm>

#include "chart_series/ChartChoices.h"
#include "command_line/CommandParser.h"

namespace Ulzo::ChartCommand {

namespace {

using ChartSeries::ChartMetric;
using CommandLine::CommandParser;

// Both limits are inclusive and apply to width and height separately, so 200x120 is accepted and
// 199x500 is not.
constexpr QSize SmallestSize(200, 120);
constexpr QSize LargestSize(10000, 10000);

QSize ReadSize(const CommandParser& parser) {
    const QString text = parser.Value(QStringLiteral("size")).trimmed();
    // Accepts an x in either case or a multiplication sign, so 1280x720, 1280X720 and 1280×720 all
    // give the same size. At most five digits a side keeps toInt within range.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})[x\u00D7](\\d{1,5})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = form.match(text);
    // Text of the wrong form becomes a default QSize, which is invalid, so it fails the same test
    // and gives the same message as a size out of range.
    const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    const bool within = size.isValid() && size.width() >= SmallestSize.width() &&
                        size.height() >= SmallestSize.height() && size.width() <= LargestSize.width() &&
                        size.height() <= LargestSize.height();
    if (!within)
        parser.Fail(QStringLiteral("--size takes WIDTHxHEIGHT in pixels from %1x%2 to %3x%4, not \"%5\"")
                        .arg(SmallestSize.width())
                        .arg(SmallestSize.height())
                        .arg(LargestSize.width())
                        .arg(LargestSize.height())
                        .arg(text));
    return size;
}

// A modulus by the name the tab's list gives it, the degree sign optional,
// or the harmonic "360/N".
double ReadModulus(const CommandParser& parser) {
    QString text = parser.Value(QStringLiteral("modulus")).trimmed();
    // Drops one trailing degree sign, so "45°" is read as 45. The sign inside "360°/5" is left for
    // the pattern below.
    if (text.endsWith(QChar(0x00B0))) text.chop(1);
    static const QRegularExpression harmonic(QStringLiteral("^360\u00B0?/(\\d{1,3})$"));
    if (const auto match = harmonic.match(text); match.hasMatch()) {
        // "360/8" gives 45 and "360/7" about 51.43, which need not be in the tab's list. An N of 0
        // or above the limit falls through: "360/0" is no number either, so it matches no choice
        // and ends in the error.
        const int n = match.captured(1).toInt();
        if (n >= 1 && n <= ChartSeries::LargestHarmonic) return 360.0 / n;
    }
    QStringList names;
    bool ok = false;
    const double degrees = text.toDouble(&ok);
    for (const auto& choice : ChartSeries::ModulusChoices()) {
        // Choices of zero or less are neither accepted nor offered in the message.
        if (choice.Degrees <= 0) continue;
        // The comparison is exact: "22.5" and "22.50" parse to the same double, while "22.4" is
        // refused rather than rounded to a neighbour. When nothing matches, the loop has run to
        // its end and names holds the full list for the error.
        if (ok && degrees == choice.Degrees) return choice.Degrees;
        names << QString::number(choice.Degrees);
    }
    parser.Fail(QStringLiteral("--modulus takes %1 or 360/N (N from 1 to %2), not \"%3\"")
                    .arg(names.join(QStringLiteral(", ")))
                    .arg(ChartSeries::LargestHarmonic)
                    .arg(parser.Value(QStringLiteral("modulus"))));
}

}  // namespace

void AddChartOptions(CommandParser& parser) {
    parser.Add(QStringLiteral("png"), QStringLiteral("Writes the chart as a PNG image to FILE."),
               QStringLiteral("FILE"));
    parser.Add(QStringLiteral("svg"), QStringLiteral("Writes the chart as an SVG drawing to FILE."),
               QStringLiteral("FILE"));
    parser.Add(QStringLiteral("pdf"), QStringLiteral("Writes the chart as a one-page PDF document to FILE."),
               QStringLiteral("FILE"));
    parser.Add(QStringLiteral("size"),
               QStringLiteral("The chart's size in pixels (points in a PDF), 1280x720 by default."),
               QStringLiteral("WxH"));
    parser.Add(QStringLiteral("metric"),
               QStringLiteral("What is plotted of each body: longitude (right-ascension on the equator's plane, "
                              "the default), latitude (declination), distance or speed."),
               QStringLiteral("NAME"));
    parser.Add(QStringLiteral("modulus"),
               QStringLiteral("Where a longitude wraps: 360 (the default), 180, 120, 90, 60, 45, 30, 22.5, 15, or "
                              "360/N for the Nth harmonic."),
               QStringLiteral("DEGREES"));
}

ChartRequest ReadChartRequest(const CommandParser& parser) {
    ChartRequest request;
    // The metric is read first because the modulus check below depends on it. The equatorial names
    // are aliases: right-ascension selects the same metric as longitude, and declination the same
    // as latitude.
    if (parser.IsSet(QStringLiteral("metric")))
        request.Metric =
            parser.Choice<ChartMetric>(QStringLiteral("metric"), {{"longitude", ChartMetric::Longitude},
                                                                  {"latitude", ChartMetric::Latitude},
                                                                  {"distance", ChartMetric::Distance},
                                                                  {"speed", ChartMetric::Speed},
                                                                  {"right-ascension", ChartMetric::Longitude},
                                                                  {"declination", ChartMetric::Latitude}});
    if (parser.IsSet(QStringLiteral("modulus"))) {
        // A modulus given with latitude, distance or speed is an error and is not silently
        // ignored.
        if (!ChartSeries::TakesModulus(request.Metric))
            parser.Fail(QStringLiteral("--modulus applies to the longitude (or right ascension) alone"));
        request.Modulus = ReadModulus(parser);
    }
    if (parser.IsSet(QStringLiteral("size"))) request.Size = ReadSize(parser);
    const std::pair<const char*, ChartViews::ChartFileFormat> formats[] = {{"png", ChartViews::ChartFileFormat::Png},
                                                                           {"svg", ChartViews::ChartFileFormat::Svg},
                                                                           {"pdf", ChartViews::ChartFileFormat::Pdf}};
    // Targets are grouped by format in the order PNG, SVG, PDF, whatever their order on the
    // command line. A repeated option adds one target for each value, so two --png files are both
    // written.
    for (const auto& [name, format] : formats) {
        const QString option = QLatin1String(name);
        for (const QString& path : parser.Values(option)) {
            if (path.isEmpty()) parser.Fail(QStringLiteral("--%1 names no file").arg(option));
            request.Targets.push_back({format, path});
        }
    }
    if (request.Targets.empty()) parser.Fail(QStringLiteral("needs --png, --svg or --pdf to name the file to write"));
    return request;
}

}  // namespace Ulzo::ChartCommand
