// The main window on a desktop with a real window manager (run by
// scripts/with-desktop): it can be maximised and restored, the maximised window
// frames the unmoved controls with the background picture and the status bar, and
// at its normal size the window cannot be dragged to another size. Run on a large
// screen and, scaled to fit, on a laptop's screen with a panel.
#include "app/model/program.h"
#include "app/view/programhost.h"
#include "tests/ui/windowtest.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QtTest>

using mavu::ui::ProgramHost;

class MaximiseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void maximiseAndRestore();
    void theNormalSizeStaysWhenDraggedAtTheEdges();
    void restoredAsItWas();
};

namespace {

// Runs a tool of the desktop and returns what it printed.
QString run(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(5000) || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(tool), p.readAllStandardError().constData());
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString windowId(QWidget& w) {
    return QStringLiteral("0x%1").arg(w.winId(), 0, 16);
}

void setMaximised(QWidget& w, bool maximised) {
    run(QStringLiteral("wmctrl"),
        {QStringLiteral("-i"), QStringLiteral("-r"), windowId(w), QStringLiteral("-b"),
         QStringLiteral("%1,maximized_vert,maximized_horz").arg(maximised ? "add" : "remove")});
}

void clickAt(QWidget& main, QWidget* target) {
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                      target->mapTo(&main, target->rect().center()));
}

// A start press runs to its end, the deal's pauses included, while a test waits.
void pressStart(QWidget& main) {
    auto* start = mavu::test::control<QAbstractButton>(&main, "Button_StartBuchnamen");
    const QString before = start->text();
    clickAt(main, start);
    QTRY_VERIFY_WITH_TIMEOUT(start->text() != before, 5000);
}

} // namespace

void MaximiseTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a desktop with a window manager: run through scripts/with-desktop");
    mavu::test::prepareWindowTests();
}

void MaximiseTest::maximiseAndRestore() {
    auto host = mavu::test::startedProgram();
    auto& main = host->mainWindow();
    QWidget* client = main.clientArea();
    auto control = [&](const char* name) { return mavu::test::control(&main, name); };
    const QSize normal = main.size();
    const QSize normalClient(mavu::kClientWidth, mavu::kClientHeight);
    QCOMPARE(client->size(), normalClient);

    // The window manager offers to maximise the window.
    const QString actions =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), windowId(main), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE_HORZ")) &&
                 actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE_VERT")),
             qPrintable(actions));

    setMaximised(main, true);
    QTRY_VERIFY(main.windowState() & Qt::WindowMaximized);
    // Larger than at the normal size, and wide enough for the "click" label.
    QTRY_VERIFY(client->width() > 918 && client->height() > normalClient.height());
    QTest::qWait(200); // nothing takes the size back
    QVERIFY(main.isMaximized());

    // The controls stay where they are; the status bar lies along the bottom edge
    // and the background picture fills the whole client area.
    QCOMPARE(control("PageControl1")->geometry(), QRect(0, 0, 868, 571));
    QCOMPARE(control("Button_StartBuchnamen")->geometry(), QRect(657, 598, 108, 32));
    QWidget* status = control("StatusBar1");
    QCOMPARE(status->geometry(), QRect(0, client->height() - 19, client->width(), 19));
    QCOMPARE(control("StatusBar1.2")->geometry().right(), client->width() - 1);
    QWidget* background = control("Image8");
    QCOMPARE(background->geometry(), client->rect());
    QVERIFY(background->isVisible());
    // Where no control covers it the picture shows, out to the far corner.
    QList<QPoint> bare;
    for (QPoint at :
         {QPoint(client->width() - 20, 40), QPoint(client->width() - 20, client->height() - 40),
          QPoint(40, client->height() - 40)})
        if (client->childAt(at) == background)
            bare << at;
    QVERIFY(!bare.isEmpty());
    const QImage withPicture = client->grab().toImage();

    // "click" lies in the window now, above the status bar, and toggles the picture.
    QWidget* click = control("Label3");
    QVERIFY(client->rect().contains(click->geometry()));
    QVERIFY(!click->geometry().intersects(status->geometry()));
    QVERIFY(click->isVisible());
    clickAt(main, click);
    QVERIFY(!background->isVisible());
    const QImage withoutPicture = client->grab().toImage();
    for (QPoint at : bare) {
        const QPoint pixel = (QPointF(at) * withPicture.devicePixelRatio()).toPoint();
        QVERIFY2(withPicture.pixel(pixel) != withoutPicture.pixel(pixel),
                 qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }
    // A start press leaves the picture as it is in a maximised window...
    pressStart(main);
    QVERIFY(!background->isVisible());
    pressStart(main); // "Stop"
    clickAt(main, click);
    QVERIFY(background->isVisible());
    clickAt(main, click);
    QVERIFY(!background->isVisible());

    // Restored, the window has its normal size again.
    setMaximised(main, false);
    QTRY_VERIFY(!(main.windowState() & Qt::WindowMaximized));
    QTRY_COMPARE(main.size(), normal);
    QCOMPARE(client->size(), normalClient);
    QCOMPARE(status->geometry(), QRect(0, normalClient.height() - 19, normalClient.width(), 19));
    QCOMPARE(background->geometry(), client->rect());
    // ...and shows it again in a window of normal size.
    pressStart(main);
    QVERIFY(background->isVisible());
}

void MaximiseTest::theNormalSizeStaysWhenDraggedAtTheEdges() {
    auto host = mavu::test::startedProgram();
    auto& main = host->mainWindow();
    const QSize normal = main.size();

    // What dragging the frame's corner asks of the window manager.
    run(QStringLiteral("wmctrl"),
        {QStringLiteral("-i"), QStringLiteral("-r"), windowId(main), QStringLiteral("-e"),
         QStringLiteral("0,-1,-1,%1,%2").arg(normal.width() + 150).arg(normal.height() + 100)});
    QTest::qWait(300);
    QTRY_COMPARE(main.size(), normal);
    QCOMPARE(main.clientArea()->size(), QSize(mavu::kClientWidth, mavu::kClientHeight));
    QVERIFY(!main.isMaximized());
}

// Maximised and restored, the window shows on the screen what it showed before:
// nothing of the larger window is left over, nothing is missing.
void MaximiseTest::restoredAsItWas() {
    auto host = mavu::test::startedProgram();
    auto& main = host->mainWindow();
    // What the X server shows of the window: the real pixels, not a repaint.
    const auto onScreen = [&] {
        QCoreApplication::processEvents();
        return main.screen()->grabWindow(main.winId()).toImage();
    };
    QTest::qWait(200);
    const QImage before = onScreen();

    setMaximised(main, true);
    QTRY_VERIFY(main.windowState() & Qt::WindowMaximized);
    QTest::qWait(300);
    setMaximised(main, false);
    QTRY_VERIFY(!(main.windowState() & Qt::WindowMaximized));
    QTRY_COMPARE(main.size(), before.deviceIndependentSize().toSize());
    QTest::qWait(300);
    const QImage after = onScreen();
    QCOMPARE(after.size(), before.size());
    int differing = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            differing += before.pixel(x, y) != after.pixel(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

QTEST_MAIN(MaximiseTest)
#include "maximise_test.moc"
