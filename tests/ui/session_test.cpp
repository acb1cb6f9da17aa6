// The controls the program drives, checked against the windows: each control its
// tables name is built once, in its window, and a whole session, as a player goes
// through it, asks for no control that is not there.
#include "app/model/program.h"
#include "app/view/programhost.h"
#include "board/view/cardwidget.h"
#include "platform/model/timings.h"
#include "platform/view/widgets.h"
#include "reference/view/referencewindows.h"
#include "tests/ui/controltables.h"
#include "tests/ui/programtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <QTabWidget>
#include <QtTest>

using mavu::ui::CardWidget;
using mavu::ui::controlName;

namespace {

// Collects the warnings that a control the program asked for is missing, and
// passes every message on.
QStringList g_missing;
QtMessageHandler g_previousHandler = nullptr;

void noteMissingControls(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("no widget named")))
        g_missing.append(text);
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

class SessionTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyNamedControlIsBuiltOnceInItsWindow();
    void aWholeSessionFindsEveryControlItAsksFor();

private:
    void key(int key) { QTest::keyClick(m_host->mainWindow().windowHandle(), Qt::Key(key)); }
    void click(const mavu::ControlId& id) {
        auto* button = m_host->mainWindow().findChild<QAbstractButton*>(controlName(id));
        QVERIFY2(button, id.objectName().data());
        button->click();
    }
    void showPage(int page) {
        m_host->mainWindow().pages()->setCurrentIndex(page);
        QCOMPARE(m_host->mainWindow().pages()->currentIndex(), page);
    }
    void playAGreekGameByKeys();
    void playAnExerciseBlock();
    void browseTheBookList();
};

void SessionTest::init() {
    g_missing.clear();
    g_previousHandler = qInstallMessageHandler(noteMissingControls);
    ProgramTest::init();
    m_host->mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_host->mainWindow()));
}

void SessionTest::cleanup() {
    ProgramTest::cleanup();
    qInstallMessageHandler(g_previousHandler);
}

void SessionTest::everyNamedControlIsBuiltOnceInItsWindow() {
    for (const mavu::test::ControlTable& table : mavu::test::controlTables()) {
        QWidget* window = table.inBookList ? static_cast<QWidget*>(m_host->bookList())
                                           : static_cast<QWidget*>(&m_host->mainWindow());
        for (const mavu::ControlId& id : table.ids) {
            const QString name = controlName(id);
            int found = 0;
            for (QWidget* w : window->findChildren<QWidget*>(name))
                found += w->window() == window;
            QVERIFY2(found == 1, qPrintable(QStringLiteral("%1 table: %2 built %3 times")
                                                .arg(QLatin1String(table.name), name)
                                                .arg(found)));
        }
    }
    // The second windows are the program's under their own names.
    QCOMPARE(m_host->bookList()->objectName(),
             controlName(mavu::reference::control::kBookListWindow));
    QCOMPARE(m_host->notes()->objectName(), controlName(mavu::reference::control::kNotesWindow));
}

void SessionTest::playAGreekGameByKeys() {
    namespace control = mavu::board::control;
    const mavu::BoardGame& game = m_host->program().board();
    showPage(mavu::kGreekPage);
    click(control::kStartBooks); // deals, with its pauses
    QVERIFY(m_host->program().section(mavu::kGreekPage).running);
    // Each card onto its place: picked up, walked there from the place the cursor
    // starts on, dropped.
    for (int book = 40; book <= 66; ++book) {
        auto* card =
            m_host->mainWindow().findChild<CardWidget*>(QStringLiteral("Image_%1").arg(book));
        card->setFocus(Qt::TabFocusReason);
        int cursor = 0;
        while (game.placeTaken(40 + cursor))
            ++cursor;
        const int target = book - 40;
        QTimer::singleShot(0, this, [this, cursor, target] {
            for (int row = cursor / 3; row < target / 3; ++row)
                key(Qt::Key_Down);
            for (int column = cursor % 3; column < target % 3; ++column)
                key(Qt::Key_Right);
            for (int column = cursor % 3; column > target % 3; --column)
                key(Qt::Key_Left);
            key(Qt::Key_Space);
        });
        key(Qt::Key_Space);
        QTRY_COMPARE(game.card(book).place, book);
    }
    QTRY_VERIFY(!m_host->program().section(mavu::kGreekPage).running);
    // Rated once: shown, and a quarter of the start bonus of 50 went into it.
    QTRY_VERIFY(widget(QStringLiteral("Panel_Bewertung_gri"))->isVisible());
    QCOMPARE(widget<mavu::ui::Panel>(QStringLiteral("Panel_BonusPunkte"))->caption(),
             QStringLiteral("38"));
}

void SessionTest::browseTheBookList() {
    mavu::BookList& list = m_host->program().bookList();
    bool browsed = false;
    QTimer::singleShot(0, this, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(m_host->bookList()));
        list.upDownStepped(true);
        list.entryChosen(3);
        list.tickerPressed();
        QTest::qWait(2 * mavu::timings::kListTickerMs);
        list.tickerPressed();
        browsed = true;
        list.returnPressed();
    });
    click(mavu::program::control::kHelpButton);
    QVERIFY(browsed);
}

void SessionTest::playAnExerciseBlock() {
    namespace control = mavu::exercise::control;
    mavu::Program& program = m_host->program();
    mavu::ExerciseRun& exercise = program.exercise();
    showPage(mavu::kExercisePage);
    m_host->mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_host->mainWindow()));
    program.coverPictureClicked();
    program.coverPanelClicked();
    click(control::kInstructionsButton);
    click(control::kStopWatchShown);
    exercise.tenTasksChosen(); // a block of ten
    click(control::kStartButton);
    QVERIFY(exercise.blockRunning());
    for (int task = 1; task <= 10; ++task) {
        const int right = exercise.task().answerSlot;
        if (task == 2)
            key(Qt::Key_0 + right % 7 + 1); // a wrong offer first, which costs an error
        key(Qt::Key_0 + right);
        QTRY_COMPARE(exercise.completedTasks(), task);
    }
    QTRY_VERIFY(!exercise.blockRunning());
    click(mavu::sound::control::kExerciseSoundSwitch);
}

void SessionTest::aWholeSessionFindsEveryControlItAsksFor() {
    mavu::Program& program = m_host->program();
    auto& main = m_host->mainWindow();

    // The Hebrew board: a book game and a writer game started and stopped, every
    // option changed, the learning aids' pictures switched.
    showPage(mavu::kHebrewPage);
    namespace board = mavu::board::control;
    click(board::kStartBooks);
    click(board::kStartBooks);
    click(board::kStartWriters);
    click(board::kStartWriters);
    for (const mavu::ControlId& option :
         {board::kMixStacked, board::kMixSideBySide, board::kStopTime, board::kRating,
          board::kCheckAtEnd, board::kCheckImmediately})
        click(option);
    program.aids().hebrewPlacesPictureClicked();
    program.aids().hebrewDealPictureClicked();
    program.aids().greekPlacesPictureClicked();
    program.aids().greekDealPictureClicked();
    click(mavu::sound::control::kBoardSoundSwitch);
    click(mavu::sound::control::kBoardSoundSwitch);

    // The Greek board: a rated game to its end, and a look at the book list.
    playAGreekGameByKeys();
    browseTheBookList();

    // The reading pages, each in turn, and the notes window.
    showPage(mavu::kInformationPage);
    for (int page : {1, 2, 3, 0})
        program.readingPageChosen(page);
    QTimer::singleShot(0, m_host->notes(), [&] {
        QVERIFY(QTest::qWaitForWindowExposed(m_host->notes()));
        m_host->notes()->close();
    });
    program.notesChosen();

    playAnExerciseBlock();

    // Maximised and back, the background switched off and on.
    main.showMaximized();
    QTRY_VERIFY(main.isMaximized());
    showPage(mavu::kGreekPage);
    click(board::kStartBooks);
    click(board::kStartBooks);
    main.showNormal();
    QTRY_VERIFY(!main.isMaximized());
    program.clientAreaClicked();
    program.clientAreaClicked();

    QVERIFY2(g_missing.isEmpty(), qPrintable(g_missing.join(QLatin1Char('\n'))));
}

QTEST_MAIN(SessionTest)
#include "session_test.moc"
