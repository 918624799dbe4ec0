// What the executable does with its arguments before any study runs.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "TempFolder.h"
#include "UlzoProcess.h"
#include "ephemeris/Compute.h"

namespace {

using UlzoProcess::Fixture;
using UlzoProcess::Path;

// A complete, valid request to which a case adds its one fault. Cases that repeat an option, such
// as a second --latitude of 91, rely on the later value being the one read.
QStringList Table(QStringList more) {
    return QStringList{"table", "--bodies", "Sun",        "--latitude", "51.5",      "--longitude",
                       "0",     "--start",  "2024-01-01", "--end",      "2024-01-03"} +
           more;
}

// Counts line ends, so a message without a final newline counts as none and fails the one-line
// check.
size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// A refused command line.
struct BadArguments {
    const char* Case;
    QStringList Arguments;
    // Text the error must contain. Where it includes quotation marks, the message has to quote the
    // value as well.
    std::string Named;
};

// The case's name, which ctest's list shows in place of the value's index
// (gtest would otherwise print the value's bytes).
void PrintTo(const BadArguments& bad, std::ostream* out) { *out << bad.Case; }

class CommandLineArguments : public ::testing::TestWithParam<BadArguments> {};

// Status 1, nothing on the standard output, and one line on the standard
// error that names what was wrong; no window is tried (there is no display).
TEST_P(CommandLineArguments, AreRefusedInOneLineNamingThem) {
    // Adds the whole command line to a failure's output.
    SCOPED_TRACE(GetParam().Arguments.join(' ').toStdString());
    const auto ended = UlzoProcess::Run(GetParam().Arguments);
    EXPECT_EQ(ended.Status, 1);
    EXPECT_EQ(ended.Out, "");
    EXPECT_EQ(Lines(ended.Err), 1u) << ended.Err;
    EXPECT_NE(ended.Err.find(GetParam().Named), std::string::npos) << ended.Err;
}

// Complete but for the folder of its file, which must not exist on the machine. Cases that add a
// bad option expect that option in the message instead of the path, so options have to be refused
// before a file is written.
QStringList Chart(QStringList more) {
    return QStringList{"chart", Path(Fixture("workspace.ulzo")), "--png", "/nowhere/chart.png"} + more;
}

// The cases separate neighbouring faults: a workspace that is missing from one that exists but is
// a CSV file, and a modulus that is not offered from one given with a metric that takes none.
// February 2024 has 29 days, so its 30th is well formed yet no date.
INSTANTIATE_TEST_SUITE_P(
    Bad, CommandLineArguments,
    ::testing::Values(
        BadArguments{"UnknownCommand", {"frobnicate"}, "\"frobnicate\""},
        BadArguments{"UnknownOption", {"--frobnicate"}, "--frobnicate"},
        BadArguments{"RunWithoutWorkspace", {"run"}, "workspace file"},
        BadArguments{"RunUnknownOption", {"run", Path(Fixture("workspace.ulzo")), "--bogus"}, "bogus"},
        BadArguments{"RunUnknownStudy", {"run", Path(Fixture("workspace.ulzo")), "--study", "Nope"}, "\"Nope\""},
        BadArguments{"RunMissingFile", {"run", "/nowhere/lost.ulzo"}, "/nowhere/lost.ulzo"},
        BadArguments{"RunNoWorkspaceFile", {"run", Path(Fixture("study-form.csv"))}, "study-form.csv"},
        BadArguments{"TableZeroInterval", Table({"--interval", "0"}), "--interval"},
        BadArguments{"TableUnknownUnit", Table({"--unit", "weeks"}), "\"weeks\""},
        BadArguments{"TableUnknownBody", Table({"--bodies", "Vulcan"}), "\"Vulcan\""},
        BadArguments{"TableLatitudeBeyondPole", Table({"--latitude", "91"}), "--latitude"},
        BadArguments{"TableNoSuchDate", Table({"--start", "2024-02-30"}), "--start"},
        BadArguments{"TableUnknownZone", Table({"--time-zone", "Mars/Olympus"}), "Mars/Olympus"},
        BadArguments{"TableWithoutPlace", {"table", "--bodies", "Sun"}, "--latitude"},
        BadArguments{
            "EventsUnknownKind", {"events", Path(Fixture("workspace.ulzo")), "--events", "eclipses"}, "\"eclipses\""},
        BadArguments{"ChartWithoutFile", {"chart", Path(Fixture("workspace.ulzo"))}, "--png"},
        BadArguments{"ChartSizeTooSmall", Chart({"--size", "120x80"}), "--size"},
        BadArguments{"ChartSizeNotWxH", Chart({"--size", "big"}), "--size"},
        BadArguments{"ChartUnknownMetric", Chart({"--metric", "colour"}), "\"colour\""},
        BadArguments{"ChartUnofferedModulus", Chart({"--modulus", "7"}), "--modulus"},
        BadArguments{"ChartHarmonicBeyond360", Chart({"--modulus", "360/0"}), "--modulus"},
        BadArguments{"ChartModulusOfSpeed", Chart({"--metric", "speed", "--modulus", "90"}), "--modulus"},
        BadArguments{"ChartUnwritableFile", Chart({}), "/nowhere/chart.png"}));

TEST(CommandLine, VersionAndHelpNeedNoDisplay) {
    const auto version = UlzoProcess::Run({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Err, "");
    // Without the multiline option the caret matches only at the start of the output, so this has
    // to be the first line. Text may follow the three numbers, as in a suffix.
    EXPECT_TRUE(QString::fromStdString(version.Out)
                    .contains(QRegularExpression(QStringLiteral("^ulzo \\d+\\.\\d+\\.\\d+[^\\n]*\\n"))))
        << version.Out;
    // Asks the library the test is linked with, so the expected text follows an upgrade. The
    // newline keeps a longer version number from matching.
    EXPECT_NE(version.Out.find(std::string("Swiss Ephemeris ") + Ulzo::EphemerisEngine::Compute::swe_version() + "\n"),
              std::string::npos);

    const std::pair<const char*, const char*> options[] = {
        {"run", "--decimal-comma"}, {"table", "--decimal-comma"}, {"events", "--decimal-comma"}, {"chart", "--png"}};
    for (const auto& [command, option] : options) {
        const auto help = UlzoProcess::Run({command, "--help"});
        EXPECT_EQ(help.Status, 0);
        EXPECT_NE(help.Out.find(std::string("ulzo ") + command), std::string::npos) << help.Out;
        EXPECT_NE(help.Out.find(option), std::string::npos) << help.Out;
    }
    // Two spaces before the name look for its row in the list of commands; a mention such as "ulzo
    // chart" has only one and does not match.
    EXPECT_NE(UlzoProcess::Run({"--help"}).Out.find("  chart "), std::string::npos);
}

TEST(CommandLine, MissingEphemerisFilesEndWithStatusTwoNamingTheFolder) {
    // A copy of the executable in a folder with no data files beside it.
    TempFolder folder;
    const auto copy = folder.Path() / "ulzo";
    std::filesystem::copy_file(ULZO_EXECUTABLE, copy);
    // The folder exists but is empty, so what fails is the lookup of the files in it.
    std::filesystem::create_directory(folder.Path() / "Ephemerides");
    // The arguments are valid and the third parameter runs the copy, which leaves the absent data
    // as the only reason to fail.
    const auto ended = UlzoProcess::Run(Table({}), {}, Path(copy));
    // Distinct from status 1, which refused arguments give.
    EXPECT_EQ(ended.Status, 2);
    EXPECT_EQ(ended.Out, "");
    EXPECT_NE(ended.Err.find((folder.Path() / "Ephemerides").string()), std::string::npos) << ended.Err;
    // The Swiss Ephemeris planet file that covers 2024, the year of the table asked for.
    EXPECT_NE(ended.Err.find("sepl_18.se1"), std::string::npos) << ended.Err;
}

}  // namespace
