// The anchor of the start-up figure: a minimal Qt Widgets program that shows
// one main window of the application's size and ends at its first paint.
// Timed as a whole process beside startup_first_paint, e.g.
//   QT_QPA_PLATFORM=offscreen /usr/bin/time -f %e ./build/minimal_window
#include <QApplication>
#include <QMainWindow>

#include "FirstPaintQuits.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FirstPaintQuits quits;
    application.installEventFilter(&quits);
    QMainWindow window;
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
