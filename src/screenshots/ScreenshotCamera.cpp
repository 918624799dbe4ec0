/*
 * Takes pictures of live widgets by turning the Qt event loop in WaitUntil until they have
 * settled, grabbing them and saving the result. The three Take methods end in Write, which names
 * the file after the shot and the current theme, so the theme must be set first. A missing window,
 * an unopened pop-up or a failed save goes to Fail, which counts it and lets the run go on.
 */
#include "ScreenshotCamera.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <iostream>

namespace Ulzo::Screenshots {

namespace {

// Long enough for the entrance fades and the deferred relayouts.
constexpr int SettleMilliseconds = 450;
constexpr int ModalWaitMilliseconds = 5000;

void Settle() {
    WaitUntil([] { return false; }, SettleMilliseconds);
}

}  // namespace

// The condition is tested before the clock, so one that already holds returns true without
// handling an event, and one met during the last turn still counts.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void ScreenshotCamera::Fail(const QString& what) {
    std::cerr << what.toStdString() << '\n';
    ++failures_;
}

bool ScreenshotCamera::Write(const QImage& image, const QString& name) {
    const QString path = folder_.filePath(name + QLatin1Char('-') + theme_ + QStringLiteral(".png"));
    if (image.isNull() || !image.save(path)) {
        Fail(QStringLiteral("Could not write ") + path);
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

void ScreenshotCamera::Take(QWidget* window, const QString& name) {
    if (!window) return Fail(QStringLiteral("Nothing to take for ") + name);
    Settle();
    Write(window->grab().toImage(), name);
}

void ScreenshotCamera::TakeOver(QWidget* window, QWidget* popup, const QString& name) {
    if (!window || !popup) return Fail(QStringLiteral("Nothing to take for ") + name);
    Settle();
    if (!popup->isVisible()) return Fail(QStringLiteral("The pop-up for ") + name + QStringLiteral(" did not open"));
    QImage image = window->grab().toImage();
    const QPoint offset = popup->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint());
    // A pop-up reaching past the window's edge widens the picture so it shows whole.
    const QRect whole = image.rect().united(QRect(offset, popup->size()));
    // A pop-up at offset (-10, 30) moves the top left of `whole` to (-10, 0): the window is then
    // drawn at (10, 0) and the pop-up at (0, 30).
    if (whole != image.rect()) {
        QImage larger(whole.size(), QImage::Format_ARGB32_Premultiplied);
        larger.fill(Qt::transparent);
        QPainter(&larger).drawImage(-whole.topLeft(), image);
        image = larger;
    }
    QPainter painter(&image);
    painter.drawPixmap(offset - whole.topLeft(), popup->grab());
    painter.end();
    Write(image, name);
}

void ScreenshotCamera::TakeModal(const std::function<void()>& open, const QString& name,
                                 const std::function<void(QWidget*)>& prepare) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    bool taken = false;
    // The timer also fires inside the nested loop of a blocking `open`, where no line after the
    // call could run.
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before || taken) return;
        // Set before Take, whose settling turns the event loop again.
        taken = true;
        watch.stop();
        if (prepare) prepare(modal);
        Take(modal, name);
        modal->close();
    });
    watch.start();
    try {
        open();
    } catch (const std::exception& e) {
        Fail(name + QStringLiteral(": ") + QString::fromStdString(e.what()));
    }
    if (!WaitUntil([&] { return taken; }, ModalWaitMilliseconds)) Fail(name + QStringLiteral(" did not open"));
    // Lets the closed modal go before the next shot starts.
    WaitUntil([&] { return QApplication::activeModalWidget() == before; }, ModalWaitMilliseconds);
}

}  // namespace Ulzo::Screenshots
