// A game on the real window, offscreen: a dealt card is dragged by the pointer onto
// its place, and the counters follow.
#include "app/view/programhost.h"
#include "board/view/cardwidget.h"
#include "platform/view/widgets.h"
#include "tests/ui/windowtest.h"

#include <QAbstractButton>
#include <QtTest>

using mavu::ui::CardWidget;
using mavu::ui::ProgramHost;

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dragACardOntoItsPlace();
};

void GameTest::initTestCase() {
    mavu::test::prepareWindowTests();
}

void GameTest::dragACardOntoItsPlace() {
    ProgramHost host;
    host.start();
    auto& main = host.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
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

QTEST_MAIN(GameTest)
#include "game_test.moc"
