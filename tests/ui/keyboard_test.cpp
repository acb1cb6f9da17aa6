// The real window played from the keyboard alone: a whole Greek book game to its
// rating, a block of exercises answered with the keys 1 to 7, where Tab goes on
// each tab, and what the keys do while a card is held, after a wrong drop and
// while the notice to press "Stop" shows.
#include "app/view/programhost.h"
#include "board/view/cardwidget.h"
#include "platform/model/timings.h"
#include "platform/view/widgets.h"
#include "tests/ui/programtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <functional>

using mavu::ui::CardWidget;
using mavu::ui::Panel;

namespace {

// Counts the events of one kind that a widget is sent.
class EventCount : public QObject {
public:
    EventCount(QObject* watched, QEvent::Type type) : QObject(watched), m_type(type) {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

class KeyboardTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void init();
    void aWholeGreekGameByKeys();
    void anExerciseBlockByKeys();
    void tabGoesOverWhatIsShown_data();
    void tabGoesOverWhatIsShown();
    void dealtCardsTakeTheFocusByWhereTheyLie_data();
    void dealtCardsTakeTheFocusByWhereTheyLie();
    void aWrongDropLeavesTheFocusOnTheCard();
    void tabWhileACardIsHeldMovesNothing();
    void escapeClosesTheStopNotice();

private:
    // Presses Tab until the focus lies on a control that is wanted; null if none
    // comes round.
    QWidget* tabTo(const std::function<bool(QWidget*)>& wanted);
    QWidget* tabTo(const QString& name) {
        return tabTo([&](QWidget* w) { return w->objectName() == name; });
    }
    // Shift+Tab is Qt::Key_Backtab with Shift, as the desktop sends it.
    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(m_host->mainWindow().windowHandle(), Qt::Key(key), modifiers);
    }
    // A control as the tests name it: by its name, or a tab row by its strip's.
    static QString nameOf(const QWidget* w);
    // The controls Tab and Shift+Tab stop on, each way once round (and more).
    QStringList tabStops();
    // Deals the Greek books from the keyboard.
    void dealByKeys();
    // Chooses "Übereinander legen" from the keyboard, from whichever mixing button
    // Tab comes to.
    void chooseStacked();
    // The focused card, or the first one Tab comes to.
    CardWidget* tabToACard();
};

QString KeyboardTest::nameOf(const QWidget* w) {
    if (!w)
        return QStringLiteral("(none)");
    if (qobject_cast<const QTabBar*>(w) && w->parentWidget())
        return w->parentWidget()->objectName() + QStringLiteral(" tabs");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QStringList KeyboardTest::tabStops() {
    QStringList stops;
    for (bool back : {false, true}) {
        for (int i = 0; i < 60; ++i) {
            key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            stops.append(nameOf(QApplication::focusWidget()));
        }
    }
    stops.removeDuplicates();
    stops.sort();
    return stops;
}

void KeyboardTest::dealByKeys() {
    QVERIFY(tabTo(QStringLiteral("Button_StartBuchnamen")));
    key(Qt::Key_Return); // deals, with its pauses
    QVERIFY(m_host->program().section(1).running);
}

void KeyboardTest::chooseStacked() {
    QVERIFY(tabTo(
        [](QWidget* w) { return w->objectName().startsWith(QLatin1String("RadioButton_Mi")); }));
    key(QApplication::focusWidget()->objectName() == QLatin1String("RadioButton_Mi2")
            ? Qt::Key_Up
            : Qt::Key_Space);
    QVERIFY(widget<QAbstractButton>(QStringLiteral("RadioButton_Mi1"))->isChecked());
}

CardWidget* KeyboardTest::tabToACard() {
    return qobject_cast<CardWidget*>(
        tabTo([](QWidget* w) { return qobject_cast<CardWidget*>(w) != nullptr; }));
}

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
    dealByKeys();

    // The cards take the focus one after another; each goes onto its
    // place: the cursor starts on the first free place, the arrows walk it there.
    for (int laid = 0; laid < 27; ++laid) {
        auto* card = qobject_cast<CardWidget*>(tabTo([&](QWidget* w) {
            auto* c = qobject_cast<CardWidget*>(w);
            return c && game.card(c->book()).place != c->book();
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
        QCOMPARE(game.card(card->book()).place, card->book());
        QCOMPARE(card->pos(), QPoint(mavu::board::kGrid.columnLeft[1 + target % 3],
                                     mavu::board::kGrid.rowTop[1 + target / 3]));
    }
    // The last laying ended the game: rated, with no error and no help use.
    const mavu::SectionState& greek = m_host->program().section(1);
    QVERIFY(!greek.running);
    QCOMPARE(greek.laid, 27);
    QCOMPARE(greek.errors, 0);
    QCOMPARE(mavu::test::control<Panel>(&main, QStringLiteral("Panel_Abzahl_Cnt"))->caption(),
             QStringLiteral("27"));
    auto* rating = mavu::test::control<Panel>(&main, QStringLiteral("Panel_Bewertung_gri"));
    QVERIFY(rating->isVisible());
    QVERIFY(!rating->caption().trimmed().isEmpty());
    // Played out, the cards take no more turns: Tab goes round the controls.
    for (const QString& stop : tabStops())
        QVERIFY2(!stop.startsWith(QLatin1String("Image_")), qPrintable(stop));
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
        const int right = exercise.task().answerSlot;
        QVERIFY(right >= 1 && right <= 7);
        if (task == 3)
            key(Qt::Key_0 + (right % 7) + 1);
        key(Qt::Key_0 + right); // returns after the pause before the next task
    }
    QVERIFY(!exercise.blockRunning());
    QCOMPARE(exercise.completedTasks(), 10);
    QCOMPARE(exercise.errorCount(), 1);
}

void KeyboardTest::tabGoesOverWhatIsShown_data() {
    QTest::addColumn<bool>("stackedOnGreek"); // "Übereinander legen" chosen there first
    QTest::addColumn<QList<int>>("steps");    // Ctrl+Tab (1) and Ctrl+Shift+Tab (-1)
    QTest::addColumn<QStringList>("stops");
    const QStringList board = {
        "Button_Helfen",       "Button_StartBuchnamen", "Button_StartSchreibernamen",
        "CheckBox_Hint_Allow", "CheckBox_bewerten",     "CheckBox_stoppen",
        "PageControl1 tabs",   "RadioButton_Mi2",       "RadioButton_SofortCheck"};
    const QStringList information = {"Memo_Bibel", "PageControl1 tabs", "PageControl2 tabs"};
    const QStringList exercises = {"Button1",      "Button_Uebung1",     "CheckBox1",
                                   "CheckBox2",    "ComboBox_Zeitlimit", "PageControl1 tabs",
                                   "RadioButton2", "RadioButton3"};
    QTest::newRow("Greek board") << false << QList<int>{} << board;
    QTest::newRow("information") << false << QList<int>{1} << information;
    QTest::newRow("exercises") << false << QList<int>{1, 1} << exercises;
    QTest::newRow("information after the exercises")
        << false << QList<int>{1, 1, -1} << information;
    QTest::newRow("Hebrew board") << false << QList<int>{1, 1, 1} << board;
    // The Hebrew board keeps its own choice, which the shared buttons show again.
    QTest::newRow("Hebrew board after a choice on the Greek one")
        << true << QList<int>{-1} << board;
}

void KeyboardTest::tabGoesOverWhatIsShown() {
    QFETCH(bool, stackedOnGreek);
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, stops);
    if (stackedOnGreek)
        chooseStacked();
    // From a control of the board's strip, which the other tabs' footers cover.
    QVERIFY(tabTo(QStringLiteral("CheckBox_Hint_Allow")));
    for (int step : steps) {
        if (step > 0)
            key(Qt::Key_Tab, Qt::ControlModifier);
        else
            key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QStringList seen = tabStops();
    seen.append(nameOf(QApplication::focusWidget()));
    seen.removeDuplicates();
    seen.sort();
    QCOMPARE(seen, stops);
}

void KeyboardTest::dealtCardsTakeTheFocusByWhereTheyLie_data() {
    QTest::addColumn<bool>("stacked");
    QTest::newRow("side by side") << false;
    QTest::newRow("stacked") << true;
}

void KeyboardTest::dealtCardsTakeTheFocusByWhereTheyLie() {
    QFETCH(bool, stacked);
    if (stacked)
        chooseStacked();
    dealByKeys();
    // One round of the cards, from the first Tab comes to.
    QList<CardWidget*> order;
    for (CardWidget* card = tabToACard(); card && !order.contains(card);
         card = qobject_cast<CardWidget*>(QApplication::focusWidget())) {
        order.append(card);
        key(Qt::Key_Tab);
    }
    QCOMPARE(order.size(), 27);
    // Column by column from the left, each from the top: where they lie, which in a
    // stack tells nothing of the order of the books.
    QList<CardWidget*> byPlace = order;
    std::sort(byPlace.begin(), byPlace.end(), [](const CardWidget* a, const CardWidget* b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    const auto first =
        std::min_element(byPlace.begin(), byPlace.end(), [&](CardWidget* a, CardWidget* b) {
            return order.indexOf(a) < order.indexOf(b);
        });
    std::rotate(byPlace.begin(), first, byPlace.end());
    QCOMPARE(order, byPlace);
    QVERIFY(
        !std::is_sorted(order.begin(), order.end(), [](const CardWidget* a, const CardWidget* b) {
            return a->book() < b->book();
        }));
}

void KeyboardTest::aWrongDropLeavesTheFocusOnTheCard() {
    dealByKeys();
    CardWidget* card = tabToACard();
    QVERIFY(card);
    // Dropped on the first free place, or the next one for the card that belongs there.
    QTimer::singleShot(0, this, [&, book = card->book()] {
        if (book == 40)
            key(Qt::Key_Right);
        key(Qt::Key_Space);
    });
    key(Qt::Key_Space);
    QCOMPARE(m_host->program().section(1).errors, 1);
    QCOMPARE(QApplication::focusWidget(), card);

    // It blinks: gone for a tick in every ten, and the focus waits for it.
    EventCount hides(card, QEvent::Hide);
    QList<QWidget*> focused;
    connect(qApp, &QApplication::focusChanged, &hides,
            [&](QWidget*, QWidget* now) { focused.append(now); });
    QTest::qWait(10 * mavu::timings::kBlinkMs + 500);
    QVERIFY(hides.count > 0);
    QVERIFY2(focused.isEmpty(), qPrintable(nameOf(focused.value(0))));
    QCOMPARE(QApplication::focusWidget(), card);
}

void KeyboardTest::tabWhileACardIsHeldMovesNothing() {
    dealByKeys();
    CardWidget* card = tabToACard();
    QVERIFY(card);
    bool held = false;
    QStringList focusAfterTab;
    QList<QPoint> cursorAfterTab;
    QPoint cursor;
    QTimer::singleShot(0, this, [&] {
        held = card->isHeldByKeyboard();
        cursor = card->pos();
        for (bool back : {false, true}) {
            key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            focusAfterTab.append(nameOf(QApplication::focusWidget()));
            cursorAfterTab.append(card->pos());
        }
        key(Qt::Key_Space); // lays it where the cursor stood: the first free place
    });
    key(Qt::Key_Space);
    QVERIFY(held);
    QCOMPARE(focusAfterTab, QStringList(2, card->objectName()));
    QCOMPARE(cursorAfterTab, QList<QPoint>(2, cursor));
    QVERIFY(!card->isHeldByKeyboard());
    QCOMPARE(m_host->program().board().card(card->book()).place, 40);
    QCOMPARE(QApplication::focusWidget(), card);
}

void KeyboardTest::escapeClosesTheStopNotice() {
    auto* pages = widget<QTabWidget>(QStringLiteral("PageControl1"));
    auto* notice = widget(QStringLiteral("Panel24"));
    dealByKeys();
    key(Qt::Key_Tab, Qt::ControlModifier); // refused while the game runs
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(notice->isVisible());
    key(Qt::Key_Escape);
    QVERIFY(!notice->isVisible());
    QVERIFY(m_host->program().section(1).running);
    QCOMPARE(pages->currentIndex(), 1);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
