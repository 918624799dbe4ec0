#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "command_line/CommandLineError.h"
#include "command_line/RecordsOutput.h"

namespace Ulzo::CommandLine {

// Where one text of the records goes: a file, or the standard output for "-".
struct RecordsTarget {
    OutputForm Form = OutputForm::Csv;
    std::string Path;
};

// The options of one subcommand and the reading of their values, every
// fault a CommandLineError of one line that names the argument
// ("ulzo table: --interval takes a whole number from 1, not "0"").
class CommandParser {
public:
    CommandParser(QString command, const QString& synopsis, const QString& description);

    QCommandLineParser& Parser() { return parser_; }
    void Add(const QString& name, const QString& description, const QString& valueName = {});
    // --csv, --tab and, for records, --markdown; --header and --decimal-comma.
    void AddOutputOptions(bool withMarkdown);
    // What --header and --decimal-comma ask for.
    TextChoices Choices() const;

    // False when --help was given; the help is then on the standard output.
    bool Parse(const QStringList& arguments);

    [[noreturn]] void Fail(const QString& message) const;
    bool IsSet(const QString& name) const { return parser_.isSet(name); }
    QString Value(const QString& name) const { return parser_.value(name); }
    QStringList Values(const QString& name) const { return parser_.values(name); }
    QStringList Positional() const { return parser_.positionalArguments(); }
    // The only positional argument, named `what` in the message when absent.
    QString SinglePositional(const QString& what) const;

    double Number(const QString& name, double lowest, double highest) const;
    int Whole(const QString& name, int lowest, int highest) const;
    // The value as one of `choices` (matched ignoring case).
    template <class T>
    T Choice(const QString& name, std::initializer_list<std::pair<const char*, T>> choices) const {
        const QString value = Value(name).trimmed();
        QStringList names;
        for (const auto& [text, choice] : choices) {
            if (value.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return choice;
            names << QLatin1String(text);
        }
        Fail(QStringLiteral("--%1 takes %2, not \"%3\"").arg(name, names.join(QStringLiteral(", ")), value));
    }
    // The values of a comma-separated list, trimmed, without empty ones.
    QStringList List(const QString& name) const;

    // The targets of --csv, --markdown and --tab, in that order; the CSV on
    // the standard output when none is named.
    std::vector<RecordsTarget> Targets() const;

private:
    QString command_;
    QString synopsis_;
    QCommandLineParser parser_;
    QStringList added_;
};

}  // namespace Ulzo::CommandLine
