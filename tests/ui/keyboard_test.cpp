// The real window played from the keyboard alone: a whole Greek book game to its
// rating, and a block of exercises answered with the keys 1 to 7.
#include "app/view/programhost.h"
#include "board/view/cardwidget.h"
#include "platform/view/widgets.h"
#include "tests/ui/programtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using mavu::ui::CardWidget;
using mavu::ui::Panel;

class KeyboardTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void init();
    void aWholeGreekGameByKeys();
    void anExerciseBlockByKeys();

private:
    // Presses Tab until the focus lies on a control that is wanted; null if none
    // comes round.
    QWidget* tabTo(const std::function<bool(QWidget*)>& wanted);
    QWidget* tabTo(const QString& name) {
        return tabTo([&](QWidget* w) { return w->objectName() == name; });
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(m_host->mainWindow().windowHandle(), Qt::Key(key), modifiers);
    }
};

void KeyboardTest::init() {
    ProgramTest::init();
    m_host->mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_host->mainWindow()));
}

QWidget* KeyboardTest::tabTo(const std::function<bool(QWidget*)>& wanted) {
    for (int i = 0; i < 400; ++i) {
        if (QWidget* w = QApplication::focusWidget(); w && wanted(w))
            return w;
        key(Qt::Key_Tab);
    }
    return nullptr;
}

void KeyboardTest::aWholeGreekGameByKeys() {
    auto& main = m_host->mainWindow();
    const mavu::BoardGame& game = m_host->program().board();
    QVERIFY(tabTo(QStringLiteral("Button_StartBuchnamen")));
    key(Qt::Key_Return); // deals, with its pauses
    QVERIFY(m_host->program().section(1).Running);

    // The cards take the focus in the order they were dealt; each goes onto its
    // place: the cursor starts on the first free place, the arrows walk it there.
    for (int laid = 0; laid < 27; ++laid) {
        auto* card = qobject_cast<CardWidget*>(tabTo([&](QWidget* w) {
            auto* c = qobject_cast<CardWidget*>(w);
            return c && game.card(c->book()).Place != c->book();
        }));
        QVERIFY2(card, "no card left to take the focus");
        int cursor = 0;
        while (game.placeTaken(40 + cursor))
            ++cursor;
        const int target = card->book() - 40;
        QTimer::singleShot(0, this, [&, card, cursor, target] {
            QVERIFY(card->isHeldByKeyboard());
            for (int row = cursor / 3; row < target / 3; ++row)
                key(Qt::Key_Down);
            for (int row = cursor / 3; row > target / 3; --row)
                key(Qt::Key_Up);
            for (int column = cursor % 3; column < target % 3; ++column)
                key(Qt::Key_Right);
            for (int column = cursor % 3; column > target % 3; --column)
                key(Qt::Key_Left);
            key(Qt::Key_Space);
        });
        key(Qt::Key_Space); // picks it up; returns once it is dropped
        QVERIFY(!card->isHeldByKeyboard());
        QCOMPARE(game.card(card->book()).Place, card->book());
        QCOMPARE(card->pos(), QPoint(mavu::BoardGame::kGrid.ColumnX[1 + target % 3],
                                     mavu::BoardGame::kGrid.RowY[1 + target / 3]));
    }
    // The last laying ended the game: rated, with no error and no help use.
    const mavu::SectionState& greek = m_host->program().section(1);
    QVERIFY(!greek.Running);
    QCOMPARE(greek.Laid, 27);
    QCOMPARE(greek.Errors, 0);
    QCOMPARE(mavu::test::control<Panel>(&main, QStringLiteral("Panel_Abzahl_Cnt"))->caption(),
             QStringLiteral("27"));
    auto* rating = mavu::test::control<Panel>(&main, QStringLiteral("Panel_Bewertung_gri"));
    QVERIFY(rating->isVisible());
    QVERIFY(!rating->caption().trimmed().isEmpty());
}

void KeyboardTest::anExerciseBlockByKeys() {
    auto& main = m_host->mainWindow();
    auto* pages = mavu::test::control<QTabWidget>(&main, QStringLiteral("PageControl1"));
    // From the Greek board two steps on: the exercise tab.
    key(Qt::Key_Tab, Qt::ControlModifier);
    key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 3);
    // A block of ten, chosen and started from the keyboard.
    QVERIFY(tabTo([](QWidget* w) {
        return w->objectName() == QLatin1String("RadioButton1") ||
               w->objectName() == QLatin1String("RadioButton2");
    }));
    if (QApplication::focusWidget()->objectName() == QLatin1String("RadioButton2"))
        key(Qt::Key_Up);
    else
        key(Qt::Key_Space);
    QVERIFY(
        mavu::test::control<QAbstractButton>(&main, QStringLiteral("RadioButton1"))->isChecked());
    QVERIFY(tabTo(QStringLiteral("Button_Uebung1")));
    key(Qt::Key_Return);
    mavu::ExerciseRun& exercise = m_host->program().exercise();
    QVERIFY(exercise.blockRunning());

    // Each task: the key of the offer that fills the gap; a wrong key first on the
    // third task, which costs an error.
    for (int task = 1; task <= 10; ++task) {
        QCOMPARE(exercise.completedTasks(), task - 1);
        const int right = exercise.generator().lastAnswerSlot;
        QVERIFY(right >= 1 && right <= 7);
        if (task == 3)
            key(Qt::Key_0 + (right % 7) + 1);
        key(Qt::Key_0 + right); // returns after the pause before the next task
    }
    QVERIFY(!exercise.blockRunning());
    QCOMPARE(exercise.completedTasks(), 10);
    QCOMPARE(exercise.errorCount(), 1);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
