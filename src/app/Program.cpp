#include "Program.h"

#include <QFont>
#include <QLoggingCategory>
#include <string>
#include <vector>

#include "application_window/UlzoApplication.h"
#include "chart_command/ChartCommand.h"
#include "command_line/CommandLine.h"
#include "core/FreedHeap.h"

std::unique_ptr<QApplication> Program::BuildApp(int& argc, char** argv) {
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ulzo"));
    QFont font(QStringLiteral("Inter"));
    font.setPointSizeF(QApplication::font().pointSizeF());
    QApplication::setFont(font);
    // The toolkit's own diagnostics: warnings and worse only.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    return application;
}

int Program::Main(int argc, char** argv) {
    // Before the first large block: a study's lists go back to the system
    // when let go, whichever worker made them.
    Ulzo::Core::MapLargeBlocksOnTheirOwn();
    // Decided before any application object: a subcommand needs no display.
    const Ulzo::CommandLine::Subcommand drawing[] = {Ulzo::ChartCommand::ChartSubcommand()};
    if (Ulzo::CommandLine::TakesCommandLine(argc, argv, drawing)) return Ulzo::CommandLine::Main(argc, argv, drawing);
    auto application = BuildApp(argc, argv);
    Ulzo::Composition::App::Options options;
    options.Arguments = std::vector<std::string>(argv + 1, argv + argc);
    Ulzo::ApplicationWindow::UlzoApplication ulzo(std::move(options));
    ulzo.Start();
    return QApplication::exec();
}
