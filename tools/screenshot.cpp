// Saves a picture of the main window on each of its tabs and reading pages, of a
// dealt board, of an exercise task and of the notes window, for looking at the
// layout without a display: screenshot OUTPUT_FOLDER (run with QT_QPA_PLATFORM=offscreen).
// The deal and the exercise task come from a fixed seed, so that two builds that
// should draw the same give pictures equal byte for byte.
#include "app/view/programhost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    mavu::ui::ProgramHost::prepareApplication();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    mavu::ui::ProgramHost host;
    host.fixRandomSeed(7);
    host.start();
    QTimer::singleShot(200, [&] {
        QTabWidget* pages = host.mainWindow().pages();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
            host.mainWindow().grab().save(QStringLiteral("%1/tab%2.png").arg(folder).arg(i));
        }
        // The reading pages of the information tab.
        pages->setCurrentIndex(2);
        auto* reading = host.mainWindow().findChild<QTabWidget*>(QStringLiteral("PageControl2"));
        for (int i = 0; i < reading->count(); ++i) {
            reading->setCurrentIndex(i);
            QCoreApplication::processEvents();
            host.mainWindow().grab().save(QStringLiteral("%1/reading%2.png").arg(folder).arg(i));
        }
        reading->setCurrentIndex(0);
        // And the Greek board with its cards dealt.
        pages->setCurrentIndex(1);
        host.mainWindow()
            .findChild<QAbstractButton*>(QStringLiteral("Button_StartBuchnamen"))
            ->click();
        host.mainWindow().grab().save(QStringLiteral("%1/dealt.png").arg(folder));
        // And an exercise block with its first task.
        host.mainWindow()
            .findChild<QAbstractButton*>(QStringLiteral("Button_StartBuchnamen"))
            ->click();
        pages->setCurrentIndex(3);
        host.mainWindow().findChild<QAbstractButton*>(QStringLiteral("Button_Uebung1"))->click();
        host.mainWindow().grab().save(QStringLiteral("%1/exercise.png").arg(folder));
        // And the notes window.
        host.notes()->show();
        QCoreApplication::processEvents();
        host.notes()->grab().save(QStringLiteral("%1/notes.png").arg(folder));
        host.notes()->hide();
        QCoreApplication::exit(0);
    });
    return app.exec();
}
