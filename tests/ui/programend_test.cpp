// The real program ends: by "Datei" → "Beenden", by the close box, and, asked to
// end during a paced pause, only after the handler around the pause has finished;
// with the notes window open, by the menu or the close box, the notes close and the
// call that waits for them finishes first.
// Run as: programend_test menu|closebox|duringpause|notesmenu|notesclosebox; exits 0
// when the program ended so.
#include "app/view/programhost.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    const char* scenario = argc > 1 ? argv[1] : "menu";
    mavu::ui::ProgramHost::prepareApplication();
    mavu::ui::ProgramHost host;
    host.start();

    auto askToEnd = [&] {
        if (std::strcmp(scenario, "closebox") == 0 || std::strcmp(scenario, "notesclosebox") == 0)
            host.mainWindow().close();
        else
            host.mainWindow().findChild<QAction*>(QStringLiteral("Beenden1"))->trigger();
    };

    bool handlerFinished = true;
    if (std::strcmp(scenario, "duringpause") == 0) {
        handlerFinished = false;
        QTimer::singleShot(50, [&] {
            QTimer::singleShot(100, askToEnd);
            host.program().pause().pauseFor(400);
            host.program().pause().pauseFor(200); // the handler goes on pausing after the request
            handlerFinished = true;
        });
    } else if (std::strncmp(scenario, "notes", 5) == 0) {
        handlerFinished = false;
        QTimer::singleShot(50, [&] {
            QTimer::singleShot(100, askToEnd); // from the main window, the notes still open
            host.mainWindow().findChild<QAction*>(QStringLiteral("Hinweise1"))->trigger();
            handlerFinished = !host.notes()->isVisible();
        });
    } else {
        QTimer::singleShot(100, askToEnd);
    }
    // A program that does not end is a failure, not a hang.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });

    QElapsedTimer elapsed;
    elapsed.start();
    const int code = app.exec();
    std::printf("%s: exit code %d after %lld ms, handler %s\n", scenario, code,
                static_cast<long long>(elapsed.elapsed()),
                handlerFinished ? "finished" : "cut short");
    return code == 0 && handlerFinished ? 0 : 1;
}
