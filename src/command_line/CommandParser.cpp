/*
 * Wraps QCommandLineParser for one subcommand. The options are declared first, then Parse reads
 * the arguments, and only after it has returned true do the reading methods have values to give.
 * Each fault found here goes through Fail, which throws, so a method that returns has a value
 * within its rules. The names declared through Add are also kept in a list, by which Targets knows
 * which output options this subcommand has.
 */
#include "command_line/CommandParser.h"

#include <cstdio>

namespace Ulzo::CommandLine {

namespace {

// The value read when it lies within the bounds; otherwise the fault naming
// the kind of number the option takes.
template <class T>
T InRange(const CommandParser& parser, const QString& name, bool ok, T value, T lowest, T highest,
          const QString& kind) {
    // Written as a negated "within" rather than as two "outside" tests so that NaN is refused too:
    // "nan" converts without a fault, but each comparison with it is false. The typed text goes
    // into the message last, so a "%3" inside it is not taken for a placeholder.
    if (!ok || !(value >= lowest && value <= highest))
        parser.Fail(QStringLiteral("--%1 takes %2 from %3 to %4, not \"%5\"")
                        .arg(name, kind)
                        .arg(lowest)
                        .arg(highest)
                        .arg(parser.Value(name)));
    return value;
}

}  // namespace

CommandParser::CommandParser(QString command, const QString& synopsis, const QString& description)
    : command_(std::move(command)) {
    parser_.setApplicationDescription(description);
    synopsis_ = synopsis;
    // Without this mode "-csv" would be read as the three options c, s and v instead of as --csv.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Adds --help-all besides -h and --help, which is why Parse asks about both names.
    parser_.addHelpOption();
}

// With an empty valueName the option is a plain switch; with any other it takes a value.
void CommandParser::Add(const QString& name, const QString& description, const QString& valueName) {
    parser_.addOption(QCommandLineOption(name, description, valueName));
    added_ << name;
}

void CommandParser::AddOutputOptions(bool withMarkdown) {
    Add(QStringLiteral("csv"),
        QStringLiteral("Writes the CSV file the window exports to FILE (\"-\": the standard "
                       "output, the default when no output is named)."),
        QStringLiteral("FILE"));
    // Left undeclared, --markdown is an unknown option that Parse refuses.
    if (withMarkdown)
        Add(QStringLiteral("markdown"), QStringLiteral("Writes the rows as the window copies them As Markdown."),
            QStringLiteral("FILE"));
    Add(QStringLiteral("tab"), QStringLiteral("Writes the rows as the window copies them As Tab-Delimited."),
        QStringLiteral("FILE"));
    Add(QStringLiteral("header"),
        QStringLiteral("Heads every text with the lines naming the run (Export with a Descriptive Header)."));
    Add(QStringLiteral("decimal-comma"),
        QStringLiteral("Writes the CSV for spreadsheets whose decimal separator is a comma: \";\" between fields "
                       "and \",\" as the decimal mark (Export with Semicolons and Decimal Commas)."));
}

// Needs AddOutputOptions to have been called, since Qt warns when asked about an option that was
// not declared.
TextChoices CommandParser::Choices() const {
    TextChoices choices;
    choices.WithHeader = IsSet(QStringLiteral("header"));
    if (IsSet(QStringLiteral("decimal-comma"))) choices.Dialect = Ulzo::Records::CsvDialect::SemicolonDecimalComma;
    return choices;
}

// Uses parse() and not process(), which would print the fault and end the program itself; here it
// becomes an exception that Main reports. A parse fault comes before the help, so "--help --foo"
// reports --foo when that is not declared.
bool CommandParser::Parse(const QStringList& arguments) {
    // The program's name first, as QCommandLineParser expects.
    if (!parser_.parse(QStringList{QStringLiteral("ulzo")} + arguments)) Fail(parser_.errorText());
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all"))) {
        QString text = parser_.helpText();
        // The first line, "Usage: ulzo [options] ...", names the command too.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: ulzo ") + command_ + QLatin1Char(' ') + synopsis_);
        const QByteArray help = text.toUtf8();
        std::fwrite(help.constData(), 1, static_cast<size_t>(help.size()), stdout);
        return false;
    }
    return true;
}

void CommandParser::Fail(const QString& message) const {
    throw CommandLineError((QStringLiteral("ulzo ") + command_ + QStringLiteral(": ") + message).toStdString());
}

QString CommandParser::SinglePositional(const QString& what) const {
    const QStringList positional = Positional();
    if (positional.isEmpty()) Fail(QStringLiteral("needs a %1").arg(what));
    // Names the first one too many: for "a.ulzo b.ulzo" it is "b.ulzo".
    if (positional.size() > 1) Fail(QStringLiteral("unexpected argument \"%1\"").arg(positional[1]));
    return positional.front();
}

// A failed conversion gives 0, so `ok` has to go along to InRange: otherwise "abc" would pass as 0
// wherever 0 is allowed. An option that was not given reads as empty text and fails the same way.
// The decimal mark is a point whatever the locale.
double CommandParser::Number(const QString& name, double lowest, double highest) const {
    bool ok = false;
    const double value = Value(name).trimmed().toDouble(&ok);
    return InRange(*this, name, ok, value, lowest, highest, QStringLiteral("a number"));
}

int CommandParser::Whole(const QString& name, int lowest, int highest) const {
    bool ok = false;
    // "2.5" and numbers too large for an int fail the conversion, so neither is rounded or cut.
    const int value = Value(name).trimmed().toInt(&ok);
    return InRange(*this, name, ok, value, lowest, highest, QStringLiteral("a whole number"));
}

// An option given twice adds to the list: "--events a,,b --events c" yields a, b and c. Duplicates
// stay.
QStringList CommandParser::List(const QString& name) const {
    QStringList items;
    for (const QString& value : parser_.values(name))
        for (const QString& item : value.split(QLatin1Char(',')))
            if (!item.trimmed().isEmpty()) items << item.trimmed();
    return items;
}

std::vector<RecordsTarget> CommandParser::Targets() const {
    std::vector<RecordsTarget> targets;
    const std::pair<const char*, OutputForm> forms[] = {
        {"csv", OutputForm::Csv}, {"markdown", OutputForm::Markdown}, {"tab", OutputForm::Tab}};
    for (const auto& [name, form] : forms) {
        const QString option = QLatin1String(name);
        // Looks in added_ first because not every subcommand declares --markdown, and Qt would
        // warn about the unknown name.
        if (!added_.contains(option) || !IsSet(option)) continue;
        // Each option may be repeated, one target for each file; "--tab t --csv a --csv b" gives
        // a, b, then t.
        for (const QString& path : parser_.values(option)) {
            // Reached by "--csv=" with nothing after the sign.
            if (path.isEmpty()) Fail(QStringLiteral("--%1 names no file").arg(option));
            targets.push_back({form, path.toStdString()});
        }
    }
    if (targets.empty()) targets.push_back({OutputForm::Csv, "-"});
    return targets;
}

}  // namespace Ulzo::CommandLine
