// Processor time of a paced pause of 2 s on the real event loop.
#include "platform/model/pacedpause.h"
#include "platform/view/qteventloop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {
// User and system time of all threads of the process together, so work that Qt does on other
// threads during the pause counts too.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    mavu::ui::QtEventLoop loop;
    mavu::PacedPause pause(loop);
    pause.start();
    // Runs once exec() has started, so the pause is measured inside a running event loop.
    QTimer::singleShot(0, [&] {
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = cpuSeconds();
        pause.pauseFor(2000);
        const double cpu = cpuSeconds() - cpu0;
        const double seconds = double(wall.elapsed()) / 1000.0;
        // The share is taken of the measured time, not of the nominal 2000 ms: 10 ms of processor
        // time in 2.0 s gives 0.50 %.
        std::printf("paced pause of 2000 ms: %.1f ms of wall time, %.1f ms of processor time, "
                    "%.2f %% of one core (target under 2 %%)\n",
                    seconds * 1000.0, cpu * 1000.0, 100.0 * cpu / seconds);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
