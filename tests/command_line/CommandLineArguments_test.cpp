// What the executable does with its arguments before any study runs.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include "TempFolder.h"
#include "UlzoProcess.h"
#include "ephemeris/Compute.h"

namespace {

using UlzoProcess::Fixture;
using UlzoProcess::Path;

QStringList Table(QStringList more) {
    return QStringList{"table", "--bodies", "Sun",        "--latitude", "51.5",      "--longitude",
                       "0",     "--start",  "2024-01-01", "--end",      "2024-01-03"} +
           more;
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

struct BadArguments {
    QStringList Arguments;
    std::string Named;
};

// What the case passes, for gtest's listing of it.
void PrintTo(const BadArguments& bad, std::ostream* out) { *out << bad.Arguments.join(' ').toStdString(); }

class CommandLineArguments : public ::testing::TestWithParam<BadArguments> {};

// The arguments themselves, letters and digits kept, so a failing case says
// which it was; the table's common frame is left out and paths shrink to file names.
std::string CaseName(const ::testing::TestParamInfo<BadArguments>& info) {
    QStringList arguments = info.param.Arguments;
    const QStringList frame = Table({});
    if (arguments.mid(0, frame.size()) == frame) arguments = QStringList{"table"} + arguments.mid(frame.size());
    std::string name = std::to_string(info.index);
    for (const QString& argument : arguments) {
        const QString shown = QFileInfo(argument).isAbsolute() ? QFileInfo(argument).fileName() : argument;
        name += '_';
        for (const QChar c : shown)
            if (c.isLetterOrNumber()) name += static_cast<char>(c.unicode());
    }
    return name;
}

// Status 1, nothing on the standard output, and one line on the standard
// error that names what was wrong; no window is tried (there is no display).
TEST_P(CommandLineArguments, AreRefusedInOneLineNamingThem) {
    const auto ended = UlzoProcess::Run(GetParam().Arguments);
    EXPECT_EQ(ended.Status, 1);
    EXPECT_EQ(ended.Out, "");
    EXPECT_EQ(Lines(ended.Err), 1u) << ended.Err;
    EXPECT_NE(ended.Err.find(GetParam().Named), std::string::npos) << ended.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineArguments,
    ::testing::Values(BadArguments{{"frobnicate"}, "\"frobnicate\""}, BadArguments{{"--frobnicate"}, "--frobnicate"},
                      BadArguments{{"run"}, "workspace file"},
                      BadArguments{{"run", Path(Fixture("workspace.ulzo")), "--bogus"}, "bogus"},
                      BadArguments{{"run", Path(Fixture("workspace.ulzo")), "--study", "Nope"}, "\"Nope\""},
                      BadArguments{{"run", "/nowhere/lost.ulzo"}, "/nowhere/lost.ulzo"},
                      BadArguments{{"run", Path(Fixture("study-form.csv"))}, "study-form.csv"},
                      BadArguments{Table({"--interval", "0"}), "--interval"},
                      BadArguments{Table({"--unit", "weeks"}), "\"weeks\""},
                      BadArguments{Table({"--bodies", "Vulcan"}), "\"Vulcan\""},
                      BadArguments{Table({"--latitude", "91"}), "--latitude"},
                      BadArguments{Table({"--start", "2024-02-30"}), "--start"},
                      BadArguments{Table({"--time-zone", "Mars/Olympus"}), "Mars/Olympus"},
                      BadArguments{{"table", "--bodies", "Sun"}, "--latitude"},
                      BadArguments{{"events", Path(Fixture("workspace.ulzo")), "--events", "eclipses"},
                                   "\"eclipses\""}),
    CaseName);

TEST(CommandLine, VersionAndHelpNeedNoDisplay) {
    const auto version = UlzoProcess::Run({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Err, "");
    EXPECT_TRUE(QString::fromStdString(version.Out)
                    .contains(QRegularExpression(QStringLiteral("^ulzo \\d+\\.\\d+\\.\\d+[^\\n]*\\n"))))
        << version.Out;
    EXPECT_NE(version.Out.find(std::string("Swiss Ephemeris ") + Ulzo::EphemerisEngine::Compute::swe_version() + "\n"),
              std::string::npos);

    for (const QString command : {"run", "table", "events"}) {
        const auto help = UlzoProcess::Run({command, "--help"});
        EXPECT_EQ(help.Status, 0);
        EXPECT_NE(help.Out.find("ulzo " + command.toStdString()), std::string::npos) << help.Out;
        EXPECT_NE(help.Out.find("--csv"), std::string::npos);
    }
}

TEST(CommandLine, MissingEphemerisFilesEndWithStatusTwoNamingTheFolder) {
    // A copy of the executable in a folder with no data files beside it.
    TempFolder folder;
    const auto copy = folder.Path() / "ulzo";
    std::filesystem::copy_file(ULZO_EXECUTABLE, copy);
    std::filesystem::create_directory(folder.Path() / "Ephemerides");
    const auto ended = UlzoProcess::Run(Table({}), {}, Path(copy));
    EXPECT_EQ(ended.Status, 2);
    EXPECT_EQ(ended.Out, "");
    EXPECT_NE(ended.Err.find((folder.Path() / "Ephemerides").string()), std::string::npos) << ended.Err;
    EXPECT_NE(ended.Err.find("sepl_18.se1"), std::string::npos) << ended.Err;
}

}  // namespace
