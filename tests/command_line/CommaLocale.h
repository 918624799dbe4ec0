#pragma once

#include <QProcess>
#include <QString>
#include <filesystem>
#include <map>

#include "TempFolder.h"

// The window's export fixtures were made in a culture whose decimal mark is
// a comma. No such locale need be installed: one is compiled into a folder
// of the test's own, holding the numbers' category alone, and the child
// process is pointed at it.
class CommaLocale {
public:
    CommaLocale() {
        const auto source = folder_.Path() / "comma-numbers";
        TempFolder::Write(source,
                          "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n");
        QProcess localedef;
        localedef.start(
            QStringLiteral("localedef"),
            {QStringLiteral("-c"), QStringLiteral("-i"), QString::fromStdString(source.string()), QStringLiteral("-f"),
             QStringLiteral("UTF-8"), QString::fromStdString((folder_.Path() / "xx_XX.UTF-8").string())});
        available_ = localedef.waitForFinished(120'000) && std::filesystem::exists(folder_.Path() / "xx_XX.UTF-8");
    }

    bool Available() const { return available_; }

    // What the child's environment needs to read its numbers with a comma.
    std::map<QString, QString> Environment() const {
        return {{QStringLiteral("LOCPATH"), QString::fromStdString(folder_.Path().string())},
                {QStringLiteral("LC_ALL"), QString()},
                {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
                {QStringLiteral("LC_NUMERIC"), QStringLiteral("xx_XX.UTF-8")}};
    }

private:
    TempFolder folder_;
    bool available_ = false;
};
