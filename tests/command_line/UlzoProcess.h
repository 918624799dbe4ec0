#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <map>
#include <string>

// The built ulzo executable, run as a pipeline runs it.
namespace UlzoProcess {

struct Ended {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// The environment the tests give it: no display, no library path from
// outside and a data folder of its own, which holds no default column layout
// of the user's; plus `changes` ("" removes a variable).
inline QProcessEnvironment Environment(const std::map<QString, QString>& changes = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "SE_EPHE_PATH"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       QString::fromStdString((std::filesystem::temp_directory_path() / "ulzo-command-line-data").string()));
    for (const auto& [name, value] : changes) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    return environment;
}

inline void Start(QProcess& process, const QStringList& arguments, const std::map<QString, QString>& changes = {},
                  const QString& program = QStringLiteral(ULZO_EXECUTABLE)) {
    process.setProcessEnvironment(Environment(changes));
    process.start(program, arguments);
    process.waitForStarted();
}

inline Ended Finish(QProcess& process) {
    process.waitForFinished(240'000);
    Ended ended;
    ended.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ended.Out = process.readAllStandardOutput().toStdString();
    ended.Err = process.readAllStandardError().toStdString();
    return ended;
}

inline Ended Run(const QStringList& arguments, const std::map<QString, QString>& changes = {},
                 const QString& program = QStringLiteral(ULZO_EXECUTABLE)) {
    QProcess process;
    Start(process, arguments, changes, program);
    return Finish(process);
}

inline QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

inline std::filesystem::path Fixture(const char* name) {
    return std::filesystem::path(ULZO_RECORD_OUTPUT_FIXTURES) / name;
}

}  // namespace UlzoProcess
