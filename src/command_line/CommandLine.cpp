/*
 * Decides from the first argument whether the process runs a command, runs it and turns the
 * outcome into an exit status. Main looks the subcommand up to choose the application object, and
 * Dispatch looks it up again in Qt's argument list to run it. Both searches go through the
 * built-in table before the caller's list, so a handed-in subcommand cannot replace a built-in one
 * of the same name. Faults travel as exceptions up to Main, which prints one line on stderr and
 * picks the status.
 */
#include "command_line/CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cstdio>
#include <iostream>

#include "command_line/CommandLineError.h"
#include "command_line/Commands.h"
#include "core/Exceptions.h"
#include "ephemeris/Compute.h"
#include "failure_reporting/ExceptionMessage.h"
#include "services/ApplicationVersion.h"

namespace Ulzo::CommandLine {

namespace {

const Subcommand Subcommands[] = {
    {"run", "runs the studies of a workspace file and writes their records", RunCommand},
    {"table", "makes a study from options, runs it and writes its records", TableCommand},
    {"events", "finds the events of a workspace file's studies and writes them", EventsCommand},
};

// The match is exact, case included, so "Run" finds nothing. The pointer leads into the table or
// into the caller's array, which must therefore outlive its use.
const Subcommand* FindSubcommand(const QString& name, std::span<const Subcommand> more) {
    for (const auto list : {std::span<const Subcommand>(Subcommands), more})
        for (const auto& subcommand : list)
            if (name == QLatin1String(subcommand.Name)) return &subcommand;
    return nullptr;
}

bool IsHelp(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h") || argument == QLatin1String("help");
}

bool IsVersion(const QString& argument) {
    return argument == QLatin1String("--version") || argument == QLatin1String("-v");
}

// Writes exactly the bytes given and adds no line end, so the texts passed in carry their own.
void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

std::string GeneralHelp(std::span<const Subcommand> more) {
    std::string help =
        "Usage: ulzo [WORKSPACE.ulzo]          opens the window, with that workspace\n"
        "       ulzo COMMAND [options]         runs without a window\n"
        "       ulzo COMMAND --help            the options of COMMAND\n\n"
        "Commands:\n";
    for (const auto list : {std::span<const Subcommand>(Subcommands), more})
        for (const auto& subcommand : list) {
            std::string name = subcommand.Name;
            // Ten characters for each name keep the summaries in one column: "run" gains seven
            // spaces, while a name of more than ten would be cut.
            name.resize(10, ' ');
            help += "  " + name + subcommand.Summary + "\n";
        }
    help +=
        "\nOptions:\n"
        "  -h, --help      this help\n"
        "  -v, --version   the versions of Ulzo and of the Swiss Ephemeris\n\n"
        "Exit status: 0 done, 1 bad arguments or input, 2 missing ephemeris data, 3 cancelled (Ctrl+C).\n";
    return help;
}

int Dispatch(const QStringList& arguments, std::span<const Subcommand> more) {
    // value(1) gives an empty string when there is no argument, which then ends as an unknown
    // command instead of an access out of range.
    const QString first = arguments.value(1);
    if (IsHelp(first)) {
        Print(GeneralHelp(more));
        return 0;
    }
    if (IsVersion(first)) {
        Print("ulzo " + Ulzo::Services::ApplicationVersion::Get() + "\nSwiss Ephemeris " +
              EphemerisEngine::Compute::swe_version() + "\n");
        return 0;
    }
    const Subcommand* subcommand = FindSubcommand(first, more);
    if (!subcommand) {
        // The leading dash only chooses the word in the message: "--foo" is an unknown option,
        // "foo" an unknown command.
        const bool option = first.startsWith(QLatin1Char('-'));
        throw CommandLineError(QStringLiteral("ulzo: unknown %1 \"%2\"; see ulzo --help")
                                   .arg(option ? QStringLiteral("option") : QStringLiteral("command"), first)
                                   .toStdString());
    }
    // Drops the program's name and the subcommand's, so "ulzo run a.ulzo" hands on just "a.ulzo".
    return subcommand->Run(arguments.mid(2));
}

}  // namespace

bool TakesCommandLine(int argc, char** argv, std::span<const Subcommand> more) {
    if (argc < 2) return false;
    const QString first = QString::fromLocal8Bit(argv[1]);
    // A leading dash settles it before the disk is asked, so an existing file named "-x" still
    // goes to the command line. Further down, "tabel" with no such file goes there too, while
    // "tabel.ulzo" opens the window even if it does not exist.
    if (FindSubcommand(first, more) || first.startsWith(QLatin1Char('-')) || IsHelp(first)) return true;
    // A word that is no file and has neither a folder nor an extension is a
    // mistyped command, not a workspace to open.
    return !QFileInfo::exists(first) && !first.contains(QLatin1Char('/')) && !first.contains(QLatin1Char('.'));
}

int Main(int argc, char** argv, std::span<const Subcommand> more) {
    // Known before any application object: a subcommand that draws needs one of its own.
    const Subcommand* chosen = argc > 1 ? FindSubcommand(QString::fromLocal8Bit(argv[1]), more) : nullptr;
    // Made outside the try block so that it is still alive while the handlers below run. Qt keeps
    // using argc and argv as long as the application lives, which holds here because both are
    // parameters of this function.
    const std::unique_ptr<QCoreApplication> application = chosen && chosen->Application
                                                              ? chosen->Application(argc, argv)
                                                              : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ulzo"));
    // The toolkit's own diagnostics: warnings and worse only.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    try {
        // The handlers run from the particular to the general: a CommandLineError brings its own
        // status, a cancellation gives 3 and everything else gives 1.
        return Dispatch(QCoreApplication::arguments(), more);
    } catch (const CommandLineError& error) {
        // Printed without a prefix, since the messages of Dispatch and CommandParser::Fail already
        // begin with the program's name.
        std::fprintf(stderr, "%s\n", error.what());
        return static_cast<int>(error.Status);
    } catch (const Core::OperationCanceledException&) {
        std::fprintf(stderr, "ulzo: cancelled; no output file was written\n");
        return static_cast<int>(ExitStatus::Cancelled);
    } catch (...) {
        std::fprintf(stderr, "ulzo: %s\n", FailureReporting::ExceptionMessage(std::current_exception()).c_str());
        return static_cast<int>(ExitStatus::BadInput);
    }
}

}  // namespace Ulzo::CommandLine
