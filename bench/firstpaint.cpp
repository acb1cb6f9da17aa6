// Mavu, started as the program starts, ending at the main window's first paint.
#include "app/model/program.h"
#include "app/view/programhost.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(mavu::kApplicationTitle.data()));
    mavu::ui::ProgramHost::prepareApplication();

    mavu::ui::ProgramHost host;
    // Connected before start(), so that the first paint cannot be missed.
    QObject::connect(host.mainWindow().clientArea(), &mavu::ui::ClientArea::painted, &app, [] {
        static bool once = false;
        if (once)
            return;
        once = true;
        std::puts("painted");
        // Into a pipe stdout is buffered; the flush lets a reader see the line at once.
        std::fflush(stdout);
        // Leaves from a later turn of the event loop, once the running paint has returned.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
    host.start();
    return app.exec();
}
