#include "QtWarningsFailTests.h"

#include <gtest/gtest.h>

#include <QString>

namespace QtWarningsFailTests {

namespace {

QtMessageHandler previous = nullptr;

// What the offscreen platform says of itself: it cannot do what a window
// system does, which no code of the application can change.
bool IsOffscreenPlatformNotice(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support"));
}

const char* KindOf(QtMsgType type) {
    switch (type) {
        case QtWarningMsg: return "warning";
        case QtCriticalMsg: return "critical message";
        case QtFatalMsg: return "fatal message";
        default: return nullptr;
    }
}

void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previous) previous(type, context, message);
    if (IsOffscreenPlatformNotice(message)) return;
    if (const char* kind = KindOf(type)) ADD_FAILURE() << "Qt " << kind << ": " << message.toStdString();
}

}  // namespace

void Install() { previous = qInstallMessageHandler(FailOnWarning); }

void Uninstall() {
    qInstallMessageHandler(previous);
    previous = nullptr;
}

}  // namespace QtWarningsFailTests
