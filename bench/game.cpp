// The ordering game on the real window: a Hebrew side-by-side deal against the
// sum of its paced pauses, and the handling of one pointer move of a dragged card.
#include "app/view/programhost.h"
#include "board/view/cardwidget.h"
#include "platform/model/timings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return 1000.0 * double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

void benchDeal(mavu::ui::ProgramHost& host) {
    using namespace mavu::timings;
    auto& main = host.mainWindow();
    main.pages()->setCurrentIndex(0); // the Hebrew board, as the user would choose it
    auto* start = main.findChild<QAbstractButton*>(QStringLiteral("Button_StartBuchnamen"));
    const double expected = 39 * kSideBySideDealPauseMs + kDealDonePauseMs;
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = cpuMs();
    start->click(); // returns when the deal is done
    const double cpu = cpuMs() - cpu0;
    const double ms = double(wall.nsecsElapsed()) / 1e6;
    std::printf("Hebrew side-by-side deal: %.0f ms of wall time for %.0f ms of pauses (%+.1f %%, "
                "target within 5 %%), %.1f %% of one core (target under 5 %%)\n",
                ms, expected, 100.0 * (ms - expected) / expected, 100.0 * cpu / ms);
}

void benchDrag(mavu::ui::ProgramHost& host) {
    auto& main = host.mainWindow();
    QWindow* window = main.windowHandle();
    auto* card = main.findChild<mavu::ui::CardWidget*>(QStringLiteral("Image_20"));
    const QPoint from = card->mapTo(&main, QPoint(30, 15));
    std::vector<double> perMove;
    QTimer::singleShot(20, [&] {
        QElapsedTimer t;
        for (int i = 0; i < 400; ++i) {
            const QPoint at = from + QPoint(-(i % 200), (i * 7) % 300 - 150);
            t.start();
            QTest::mouseMove(window, at);
            // The repaint of the places the card left and entered.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QCoreApplication::processEvents();
            perMove.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, from);
    });
    QTest::mousePress(window, Qt::LeftButton, {}, from); // the drag runs in here
    std::sort(perMove.begin(), perMove.end());
    std::printf("pointer move of a dragged card, repaint included: median %.3f ms, 90th "
                "percentile %.3f ms over %zu moves (target under 1 ms)\n",
                perMove[perMove.size() / 2], perMove[perMove.size() * 9 / 10], perMove.size());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    mavu::ui::ProgramHost::prepareApplication();
    mavu::ui::ProgramHost host;
    host.start();
    QTimer::singleShot(300, [&] {
        benchDeal(host);
        benchDrag(host);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
