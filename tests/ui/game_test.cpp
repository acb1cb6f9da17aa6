// A game on the real window, offscreen: a dealt card is dragged by the pointer onto
// its place, and the counters follow; a blinking card stays in the hand while held.
#include "app/view/programhost.h"
#include "board/view/cardwidget.h"
#include "platform/model/timings.h"
#include "platform/view/widgets.h"
#include "tests/ui/windowtest.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QtTest>

using mavu::ui::CardWidget;
using mavu::ui::ProgramHost;

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dragACardOntoItsPlace();
    void aBlinkingCardHeldAcrossItsBlinkStaysInTheHand();
};

void GameTest::initTestCase() {
    mavu::test::prepareWindowTests();
}

void GameTest::dragACardOntoItsPlace() {
    ProgramHost host;
    host.start();
    auto& main = host.mainWindow();
    QVERIFY(mavu::test::waitForStartUp(host));
    QWindow* window = main.windowHandle();

    auto* start = main.findChild<QAbstractButton*>(QStringLiteral("Button_StartBuchnamen"));
    start->click(); // deals the Greek cards, with its pauses
    QCOMPARE(start->text(), QStringLiteral("Stop"));
    QVERIFY(host.program().section(1).Running);

    auto* card = main.findChild<CardWidget*>(QStringLiteral("Image_40"));
    QVERIFY(card->isVisible() && card->isMovable());
    QWidget* board = card->parentWidget();
    const QPoint grab(20, 10);
    const QPoint from = card->mapTo(&main, grab);
    const QPoint to = board->mapTo(&main, QPoint(3, 11) + grab); // place 40, exactly

    // The drag runs inside the press; the moves and the release come meanwhile.
    QTimer::singleShot(50, [&] {
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    });
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // The right laying may have a praise pause to finish.
    QTRY_COMPARE(main.findChild<mavu::ui::Panel*>(QStringLiteral("Panel_Abzahl_Cnt"))->caption(),
                 QStringLiteral("1"));
    QCOMPARE(card->pos(), QPoint(3, 11));
    QCOMPARE(host.program().board().card(40).Place, 40);
    QCOMPARE(host.program().section(1).Errors, 0);
    QCOMPARE(main.findChild<mavu::ui::Panel*>(QStringLiteral("Panel_Check"))
                 ->palette()
                 .color(QPalette::Window),
             QColor(116, 200, 32));
}

namespace {

QString caption(QWidget& main, const char* panel) {
    return main.findChild<mavu::ui::Panel*>(QString::fromLatin1(panel))->caption();
}

// Where the pointer is while it holds a card, grabbed at `grab`, at this point of its board.
QPoint pointerAt(QWidget& main, CardWidget* card, QPoint boardPoint, QPoint grab) {
    return card->parentWidget()->mapTo(&main, boardPoint + grab);
}

} // namespace

void GameTest::aBlinkingCardHeldAcrossItsBlinkStaysInTheHand() {
    ProgramHost host;
    host.start();
    auto& main = host.mainWindow();
    QVERIFY(mavu::test::waitForStartUp(host));
    QWindow* window = main.windowHandle();
    auto& game = host.program().board();
    main.findChild<QAbstractButton*>(QStringLiteral("Button_StartBuchnamen"))->click();
    QVERIFY(host.program().section(1).Running);

    constexpr auto grid = mavu::BoardGame::kGrid;
    const QPoint ownPlace(grid.ColumnX[3], grid.RowY[2]);   // place 45
    const QPoint wrongPlace(grid.ColumnX[1], grid.RowY[3]); // place 46
    const QPoint dealArea(480, 220);
    const QPoint grab(20, 10);
    auto* card = main.findChild<CardWidget*>(QStringLiteral("Image_45"));

    // First laid onto the wrong place: it blinks from now on.
    QTimer::singleShot(50, [&] {
        QTest::mouseMove(window, pointerAt(main, card, wrongPlace, grab));
        QTest::mouseRelease(window, Qt::LeftButton, {}, pointerAt(main, card, wrongPlace, grab));
    });
    QTest::mousePress(window, Qt::LeftButton, {}, card->mapTo(&main, grab));
    QTRY_COMPARE(caption(main, "Panel_Fehler_Cnt"), QStringLiteral("1"));
    QCOMPARE(game.card(45).Correct, 0);

    // Picked up again and held over the deal area until the blink's hidden tick has
    // passed, then over its own place for another whole blink period; every few
    // milliseconds the hand is checked: the card is shown and still held.
    bool droppedEarly = false, hiddenWhileHeld = false, blinkPassed = false, released = false;
    int lastCount = game.card(45).BlinkCount;
    QElapsedTimer overOwnPlace;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        droppedEarly |= !card->isDragging();
        hiddenWhileHeld |= !card->isVisible();
        const int count = game.card(45).BlinkCount;
        if (!blinkPassed && count < lastCount) {
            blinkPassed = true;
            QTest::mouseMove(window, pointerAt(main, card, ownPlace, grab));
            overOwnPlace.start();
        }
        lastCount = count;
        if (blinkPassed && overOwnPlace.elapsed() > 10 * mavu::timings::kBlinkMs + 100) {
            watch.stop();
            released = true;
            QTest::mouseRelease(window, Qt::LeftButton, {}, pointerAt(main, card, ownPlace, grab));
        }
    });
    QTimer::singleShot(50, [&] {
        QTest::mouseMove(window, pointerAt(main, card, dealArea, grab));
        watch.start();
    });
    QTest::mousePress(window, Qt::LeftButton, {}, pointerAt(main, card, wrongPlace, grab));
    QTRY_VERIFY_WITH_TIMEOUT(released, 8000);

    QVERIFY(blinkPassed);
    QVERIFY(!droppedEarly);
    QVERIFY(!hiddenWhileHeld);
    QCOMPARE(card->pos(), ownPlace);
    QVERIFY(card->isVisible());
    QCOMPARE(game.card(45).Place, 45);
    QCOMPARE(game.card(45).Correct, 1);
    QTRY_COMPARE(caption(main, "Panel_Abzahl_Cnt"), QStringLiteral("1"));
    QCOMPARE(caption(main, "Panel_Fehler_Cnt"), QStringLiteral("1"));
    QCOMPARE(main.findChild<mavu::ui::Panel*>(QStringLiteral("Panel_Check"))
                 ->palette()
                 .color(QPalette::Window),
             QColor(116, 200, 32));
}

QTEST_MAIN(GameTest)
#include "game_test.moc"
