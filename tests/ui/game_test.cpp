// A game on the real window, offscreen: a dealt card is dragged by the pointer onto
// its place, and the counters follow; a blinking card stays in the hand while held;
// whole games played with clicks alone and with a finger on a touch screen.
#include "app/view/programhost.h"
#include "board/model/geometry.h"
#include "board/view/cardwidget.h"
#include "platform/model/timings.h"
#include "platform/view/widgets.h"
#include "tests/ui/windowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

using mavu::ui::CardWidget;
using mavu::ui::ProgramHost;

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dragACardOntoItsPlace();
    void aBlinkingCardHeldAcrossItsBlinkStaysInTheHand();
    void aWholeGameByClicksAlone();
    void aWholeGameByTouch_data();
    void aWholeGameByTouch();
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
    QVERIFY(host.program().section(1).running);

    auto* card = main.findChild<CardWidget*>(QStringLiteral("Image_40"));
    QVERIFY(card->isVisible() && card->isMovable());
    QWidget* board = card->parentWidget();
    const QPoint grab(20, 10);
    const QPoint from = card->mapTo(&main, grab);
    const QPoint to = board->mapTo(&main, QPoint(3, 11) + grab); // place 40, exactly

    // Pressed, the card is in the hand; it follows the moves, and the release lays it.
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QVERIFY(card->isDragging());
    QTest::mouseMove(window, (from + to) / 2);
    QTest::mouseMove(window, to);
    QCOMPARE(host.program().board().card(40).place, 0);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    // The right laying may have a praise pause to finish.
    QTRY_COMPARE(main.findChild<mavu::ui::Panel*>(QStringLiteral("Panel_Abzahl_Cnt"))->caption(),
                 QStringLiteral("1"));
    QCOMPARE(card->pos(), QPoint(3, 11));
    QCOMPARE(host.program().board().card(40).place, 40);
    QCOMPARE(host.program().section(1).errors, 0);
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
    QVERIFY(host.program().section(1).running);

    constexpr auto grid = mavu::board::kGrid;
    const QPoint ownPlace(grid.columnLeft[3], grid.rowTop[2]);   // place 45
    const QPoint wrongPlace(grid.columnLeft[1], grid.rowTop[3]); // place 46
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
    QVERIFY(!game.card(45).correct);

    // Picked up again and held over the deal area until the blink's hidden tick has
    // passed, then over its own place for another whole blink period; every few
    // milliseconds the hand is checked: the card is shown and still held.
    bool droppedEarly = false, hiddenWhileHeld = false, blinkPassed = false, released = false;
    int lastCount = game.card(45).blinkCount;
    QElapsedTimer overOwnPlace;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        droppedEarly |= !card->isDragging();
        hiddenWhileHeld |= !card->isVisible();
        const int count = game.card(45).blinkCount;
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
    QCOMPARE(game.card(45).place, 45);
    QVERIFY(game.card(45).correct);
    QTRY_COMPARE(caption(main, "Panel_Abzahl_Cnt"), QStringLiteral("1"));
    QCOMPARE(caption(main, "Panel_Fehler_Cnt"), QStringLiteral("1"));
    QCOMPARE(main.findChild<mavu::ui::Panel*>(QStringLiteral("Panel_Check"))
                 ->palette()
                 .color(QPalette::Window),
             QColor(116, 200, 32));
}

namespace {

// The top-left of place p's card, in board pixels.
QPoint placeAt(int place) {
    const mavu::board::Cell cell = mavu::board::cellOfPlace(place);
    return {mavu::board::kGrid.columnLeft[cell.column], mavu::board::kGrid.rowTop[cell.row]};
}

// A point in the middle of place p's square, in the main window.
QPoint middleOfPlace(QWidget& main, CardWidget* card, int place) {
    return card->parentWidget()->mapTo(&main, placeAt(place) + QPoint(60, 16));
}

QPoint middleOf(QWidget& main, QWidget* w) {
    return w->mapTo(&main, w->rect().center());
}

// Checks that the Greek game has ended without an error, rated.
void checkPerfectGreekGame(ProgramHost& host) {
    const mavu::SectionState& greek = host.program().section(1);
    QVERIFY(!greek.running);
    QCOMPARE(greek.laid, 27);
    QCOMPARE(greek.errors, 0);
    // Rated once: a quarter of the start bonus of 50 went into it.
    QCOMPARE(caption(host.mainWindow(), "Panel_BonusPunkte"), QStringLiteral("38"));
    QCOMPARE(caption(host.mainWindow(), "Panel_Abzahl_Cnt"), QStringLiteral("27"));
    QVERIFY(
        host.mainWindow().findChild<QWidget*>(QStringLiteral("Panel_Bewertung_gri"))->isVisible());
}

} // namespace

void GameTest::aWholeGameByClicksAlone() {
    const auto host = mavu::test::startedProgram();
    auto& main = host->mainWindow();
    QWindow* window = main.windowHandle();
    const auto& game = host->program().board();
    // Every press is released where it was made: the pointer never moves while a
    // button is down.
    auto click = [&](QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window, button, {}, at);
    };
    auto* start = main.findChild<QAbstractButton*>(QStringLiteral("Button_StartBuchnamen"));
    click(middleOf(main, start)); // deals the Greek cards, with its pauses
    QVERIFY(host->program().section(1).running);
    auto cardOf = [&](int book) {
        return main.findChild<CardWidget*>(CardWidget::nameOf(book, mavu::CardKind::Book));
    };

    // A click picks a card up, which stays where it lies, with the place cursor on
    // the first free place; a click on it again, or a right click, puts it back,
    // and nothing counts.
    CardWidget* first = cardOf(40);
    const QPoint dealt = first->pos();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        click(middleOf(main, first));
        QVERIFY(first->isHeldByKeyboard());
        QCOMPARE(first->pos(), dealt);
        click(middleOf(main, first), button);
        QVERIFY(!first->isHeldByKeyboard());
        QCOMPARE(first->pos(), dealt);
        QVERIFY(!game.heldCard());
    }
    // Held by a click, it is held as from the keyboard: it has the focus, an arrow
    // key takes it onto the cursor and moves both, and Esc puts it back.
    click(middleOf(main, first));
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(first->pos(), placeAt(41));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!game.heldCard());
    QCOMPARE(first->pos(), dealt);
    // A click into the deal area drops it there: side by side, it goes home.
    click(middleOf(main, first));
    click(first->parentWidget()->mapTo(&main, QPoint(700, 470)));
    QVERIFY(!game.heldCard());
    QCOMPARE(first->pos(), dealt);
    QCOMPARE(host->program().section(1).laid, 0);

    // Each card by two clicks: on the card, then in the middle of its place.
    for (int book = 40; book <= 66; ++book) {
        CardWidget* card = cardOf(book);
        click(middleOf(main, card));
        QVERIFY2(card->isHeldByKeyboard(), qPrintable(card->objectName()));
        QCOMPARE(game.heldCard()->book, book);
        click(middleOfPlace(main, card, book));
        QVERIFY(!card->isHeldByKeyboard());
        QCOMPARE(game.card(book).place, book);
        QCOMPARE(card->pos(), placeAt(book));
    }
    checkPerfectGreekGame(*host);
}

void GameTest::aWholeGameByTouch_data() {
    QTest::addColumn<bool>("taps"); // a tap on the card and one on its place, or a drag
    QTest::newRow("taps") << true;
    QTest::newRow("finger drags") << false;
}

void GameTest::aWholeGameByTouch() {
    QFETCH(bool, taps);
    const auto host = mavu::test::startedProgram();
    auto& main = host->mainWindow();
    QWindow* window = main.windowHandle();
    // The test's own touch screen, gone with the test.
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    QPointingDevice* screen = touchScreen.get();
    const auto& game = host->program().board();
    auto tap = [&](QPoint at) {
        QTest::touchEvent(window, screen).press(0, at, window);
        QTest::touchEvent(window, screen).release(0, at, window);
    };
    tap(middleOf(main, main.findChild<QAbstractButton*>(QStringLiteral("Button_StartBuchnamen"))));
    QVERIFY(host->program().section(1).running);

    for (int book = 40; book <= 66; ++book) {
        auto* card = main.findChild<CardWidget*>(CardWidget::nameOf(book, mavu::CardKind::Book));
        if (taps) {
            tap(middleOf(main, card));
            QVERIFY2(card->isHeldByKeyboard(), qPrintable(card->objectName()));
            tap(middleOfPlace(main, card, book));
        } else {
            // Grabbed where the finger touches it, laid exactly onto its place.
            const QPoint grab(30, 12);
            const QPoint from = card->mapTo(&main, grab);
            const QPoint to = card->parentWidget()->mapTo(&main, placeAt(book) + grab);
            QTest::touchEvent(window, screen).press(0, from, window);
            QTest::touchEvent(window, screen).move(0, (from + to) / 2, window);
            QVERIFY2(card->isDragging(), qPrintable(card->objectName()));
            QCOMPARE(card->pos(), card->parentWidget()->mapFrom(&main, (from + to) / 2) - grab);
            QTest::touchEvent(window, screen).move(0, to, window);
            QTest::touchEvent(window, screen).release(0, to, window);
        }
        QVERIFY(!game.heldCard());
        QCOMPARE(game.card(book).place, book);
        QCOMPARE(card->pos(), placeAt(book));
    }
    checkPerfectGreekGame(*host);
}

QTEST_MAIN(GameTest)
#include "game_test.moc"
