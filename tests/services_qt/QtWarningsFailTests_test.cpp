#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QObject>
#include <QThread>
#include <QtGlobal>

// The test environment's own guard: a toolkit warning, also one raised on a
// worker for a parent of the UI thread, fails the test.
TEST(QtWarningsFailTests, AWarningFailsTheRunningTest) {
    EXPECT_NONFATAL_FAILURE(qWarning("a painter is not active"), "Qt warning: a painter is not active");
    EXPECT_NONFATAL_FAILURE(qCritical("the device is gone"), "Qt critical message: the device is gone");
}

TEST(QtWarningsFailTests, AChildMadeOnAWorkerForAUiParentFails) {
    QObject parent;
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
        {
            QThread* worker = QThread::create([&parent] { delete new QObject(&parent); });
            worker->start();
            worker->wait();
            delete worker;
        },
        "Cannot create children for a parent that is in a different thread");
}

TEST(QtWarningsFailTests, DebugAndInfoMessagesPass) {
    qDebug("a note");
    qInfo("another note");
}
