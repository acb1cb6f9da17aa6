// The book list window on the real program, offscreen: opened by the help button,
// filled and placed by the model before it shows, the user's choices forwarded,
// and left by "zurück" or any other way out.
#include "app/model/program.h"
#include "app/view/programhost.h"
#include "platform/model/timings.h"
#include "reference/model/booklist.h"
#include "reference/view/referencewindows.h"
#include "tests/ui/programtest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>

using mavu::ui::BookListWindow;
using mavu::ui::ProgramHost;
using mavu::ui::UpDown;

namespace {

// Runs `drawn` as the watched window is first drawn after each time it shows,
// before any of it is painted: it reads what that first frame shows.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> drawn) : m_drawn(std::move(drawn)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            m_shown = true;
        } else if (e->type() == QEvent::Paint && m_shown) {
            m_shown = false;
            m_drawn();
        }
        return false;
    }

private:
    std::function<void()> m_drawn;
    bool m_shown = false;
};

} // namespace

class BookListTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void textsFitTheirControls();
    void opensAtTheCurrentBookAndReturns();
    void readyInItsPlaceAsItShowsEachTime();
    void otherWaysOutActAsReturn_data();
    void otherWaysOutActAsReturn();
    void userChoicesReachTheModel_data();
    void userChoicesReachTheModel();
    void tickerSelectionsAreNotTakenForChoices();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void aClosedWindowSaysNothing();

private:
    template <class W = QWidget> W* part(const char* name) {
        auto* w = m_host->bookList()->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s in the book list", name);
        return w;
    }
    QListWidget* list() { return part<QListWidget>("ListBox1"); }
    QString line() { return part<QLineEdit>("Memo1")->text(); }
    static QString bookLine(int book) {
        return QString::fromStdString(mavu::BookList::bookLine(book));
    }
    // A click as the user makes it: through the window, so that modality applies.
    static void click(QWidget* target, QPoint at = {}) {
        QWidget* window = target->window();
        if (at.isNull())
            at = target->rect().center();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, at));
    }
    // Presses the help button. The window is modal and its run blocks the press, so
    // `whileOpen` runs from inside that run, once the window is on the screen, and
    // is to close it. Should it fail to, the window is closed anyway, so that a
    // failing check cannot hang the test; the result says whether it had to be.
    bool openWith(const std::function<void()>& whileOpen);
    // Whether the main window takes the user's clicks: one on the bare client area
    // shows or hides the background picture.
    bool mainWindowTakesClicks();
};

bool BookListTest::openWith(const std::function<void()>& whileOpen) {
    BookListWindow* dialog = m_host->bookList();
    QObject guard; // takes the scheduled run along if the window never opens
    bool ran = false;
    bool leftOpen = false;
    QTimer::singleShot(0, &guard, [&] {
        ran = true;
        if (QTest::qWaitForWindowExposed(dialog))
            whileOpen();
        leftOpen = dialog->isVisible();
        if (leftOpen)
            dialog->done(QDialog::Rejected);
    });
    click(m_host->mainWindow().findChild<QPushButton*>(QStringLiteral("Button_Helfen")));
    if (!ran)
        qWarning("the help button did not open the book list");
    return ran && !leftOpen;
}

bool BookListTest::mainWindowTakesClicks() {
    QWidget* area = m_host->mainWindow().clientArea();
    QWidget* background = m_host->mainWindow().findChild<QWidget*>(QStringLiteral("Image8"));
    // The one row of bare client area between the tab strip and the bottom strip.
    const QPoint bare(area->width() - 2, 571);
    const bool before = background->isVisible();
    click(area, bare);
    const bool toggled = background->isVisible() != before;
    if (toggled)
        click(area, bare);
    return toggled;
}

void BookListTest::layout_data() {
    static const mavu::test::Placement rows[] = {
        {"Bevel1", "TForm2", {6, 43, 250, 327}},    {"Memo1", "TForm2", {5, 8, 275, 25}},
        {"ListBox1", "TForm2", {12, 49, 238, 315}}, {"UpDown1", "TForm2", {260, 172, 24, 65}},
        {"return", "TForm2", {20, 382, 65, 25}},    {"TickerStart", "TForm2", {96, 382, 151, 25}},
    };
    mavu::test::placementRows(rows);
}

void BookListTest::layout() {
    mavu::test::checkPlacement(m_host->bookList());
    // Inside the client area, nothing cut off at its edges.
    QFETCH(QString, name);
    QVERIFY(m_host->bookList()->rect().contains(part<QWidget>(qPrintable(name))->geometry()));
}

void BookListTest::textsFitTheirControls() {
    // The substitute faces must leave every caption and every book line whole.
    for (const char* name : {"return", "TickerStart"}) {
        auto* b = part<QPushButton>(name);
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width(), name);
    }
    // The mark at the bottom right keeps its line and shows whole inside the window.
    auto* label = part<QLabel>("Label1");
    QCOMPARE(label->y(), 402);
    QCOMPARE(label->height(), 15);
    QVERIFY(label->x() <= 253);
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    QVERIFY(m_host->bookList()->rect().contains(label->geometry()));
    auto* memo = part<QLineEdit>("Memo1");
    for (int book = 1; book <= 66; ++book)
        QVERIFY2(memo->fontMetrics().horizontalAdvance(bookLine(book)) <=
                     memo->contentsRect().width() - 4,
                 qPrintable(bookLine(book)));
    // The list's room is known once it has been laid out, in the open window.
    QVERIFY(openWith([&] {
        QListWidget* l = list();
        for (int book = 1; book <= 66; ++book) {
            const QString entry = QString::fromStdString(mavu::BookList::listEntry(book));
            // Drawn two pixels in from the left.
            QVERIFY2(2 + l->fontMetrics().horizontalAdvance(entry) <= l->viewport()->width(),
                     qPrintable(entry));
        }
        click(part<QPushButton>("return"));
    }));
}

void BookListTest::opensAtTheCurrentBookAndReturns() {
    BookListWindow* dialog = m_host->bookList();
    QWidget& main = m_host->mainWindow();
    QCOMPARE(m_host->program().board().currentBook(), 40);
    bool mainBlocked = false;
    const bool closed = openWith([&] {
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("       Liste der Bibelbücher"));
        QCOMPARE(dialog->frameGeometry().topLeft(),
                 main.frameGeometry().topLeft() + QPoint(425, 80));
        QListWidget* l = list();
        QCOMPARE(l->count(), 66);
        QCOMPARE(l->item(0)->text(), QStringLiteral(" 01   Genesis"));
        QCOMPARE(l->item(39)->text(), QStringLiteral(" 40   Matthäus"));
        QCOMPARE(l->currentRow(), 39);
        QVERIFY(l->item(39)->isSelected());
        // Scrolled into view, twelve entries of 26 pixels showing.
        QVERIFY(l->viewport()->rect().contains(l->visualItemRect(l->item(39))));
        QCOMPARE(l->visualItemRect(l->item(39)).height(), 26);
        QCOMPARE(l->viewport()->height() / 26, 12);
        QCOMPARE(line(), QStringLiteral(" Matthäus geschrieben von Matthäus"));
        QCOMPARE(part<UpDown>("UpDown1")->position(), 40);
        QCOMPARE(dialog->focusWidget(), l);
        QCOMPARE(part<QPushButton>("TickerStart")->text(), QStringLiteral("Reihenfolge ablaufen"));
        // A repaint of the main window meanwhile, as the desktop asks for when the
        // list is moved over it, turns the main window's input off.
        main.repaint();
        mainBlocked = !mainWindowTakesClicks();
        click(part<QPushButton>("return"));
    });
    QVERIFY(closed);
    QVERIFY(mainBlocked);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!m_host->program().listOpen());
    QTRY_VERIFY(mainWindowTakesClicks());
}

void BookListTest::readyInItsPlaceAsItShowsEachTime() {
    BookListWindow* dialog = m_host->bookList();
    QWidget& main = m_host->mainWindow();
    // What the window holds as it is first drawn after it shows: its first frame
    // must show the list whole, in its place, with nothing of the last opening.
    struct AsShown {
        int entries;
        int row;
        QString line;
        int upDown;
        QPoint offset; // of its outer frame from the main window's
    };
    QList<AsShown> shown;
    FirstPaintWatch watch(dialog, [&] {
        shown.append({list()->count(), list()->currentRow(), line(),
                      part<UpDown>("UpDown1")->position(),
                      dialog->frameGeometry().topLeft() - main.frameGeometry().topLeft()});
    });
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(openWith([&] {
            QCOMPARE(dialog->frameGeometry().topLeft(),
                     main.frameGeometry().topLeft() + QPoint(425, 80));
            // The user takes another book and moves the window aside before leaving it.
            click(part<UpDown>("UpDown1")->downArrow());
            dialog->move(dialog->pos() + QPoint(60, 30));
            click(part<QPushButton>("return"));
        }));
        main.move(main.pos() + QPoint(-40, 25));
        // Where the main window ends up comes back through the event loop (partly
        // off the screen, it is pushed back by a margin), before any click can.
        QCoreApplication::processEvents();
    }
    QCOMPARE(shown.size(), 2);
    for (const AsShown& s : shown) {
        QCOMPARE(s.entries, 66);
        QCOMPARE(s.row, 39);
        QCOMPARE(s.line, bookLine(40));
        QCOMPARE(s.upDown, 40);
        QCOMPARE(s.offset, QPoint(425, 80));
    }
}

void BookListTest::otherWaysOutActAsReturn_data() {
    QTest::addColumn<std::function<void(BookListWindow*)>>("leave");
    QTest::newRow("Esc key in the list") << std::function<void(BookListWindow*)>(
        [](BookListWindow* d) {
            QTest::keyClick(d->findChild<QListWidget*>(QStringLiteral("ListBox1")), Qt::Key_Escape);
        });
    QTest::newRow("closed by the window manager")
        << std::function<void(BookListWindow*)>([](BookListWindow* d) { d->close(); });
}

void BookListTest::otherWaysOutActAsReturn() {
    QFETCH(std::function<void(BookListWindow*)>, leave);
    BookListWindow* dialog = m_host->bookList();
    mavu::BookList& model = m_host->program().bookList();
    QVERIFY(openWith([&] {
        QVERIFY(model.isOpen());
        QTest::keyClick(list(), Qt::Key_Down); // left on another book
        leave(dialog);
        // Left at once, not at some later time.
        QVERIFY(!dialog->isVisible());
        QVERIFY(!model.isOpen());
    }));
    QTRY_VERIFY(mainWindowTakesClicks());
    // The next opening fills the list anew, at the book it opens at.
    QVERIFY(openWith([&] {
        QCOMPARE(list()->count(), 66);
        QCOMPARE(list()->currentRow(), 39);
        click(part<QPushButton>("return"));
    }));
}

void BookListTest::userChoicesReachTheModel_data() {
    // Each starts in a freshly opened window, on book 40.
    QTest::addColumn<std::function<void()>>("choose");
    QTest::addColumn<int>("book");
    QTest::newRow("Up key") << std::function<void()>([this] {
        QTest::keyClick(list(), Qt::Key_Up);
    }) << 39;
    QTest::newRow("End key") << std::function<void()>([this] {
        QTest::keyClick(list(), Qt::Key_End);
    }) << 66;
    QTest::newRow("click on an entry above") << std::function<void()>([this] {
        click(list()->viewport(), list()->visualItemRect(list()->item(37)).center());
    }) << 38;
    QTest::newRow("up arrow") << std::function<void()>([this] {
        click(part<UpDown>("UpDown1")->upArrow());
    }) << 39;
    QTest::newRow("down arrow twice") << std::function<void()>([this] {
        click(part<UpDown>("UpDown1")->downArrow());
        click(part<UpDown>("UpDown1")->downArrow());
    }) << 42;
    QTest::newRow("click, then up arrow") << std::function<void()>([this] {
        click(list()->viewport(), list()->visualItemRect(list()->item(36)).center());
        click(part<UpDown>("UpDown1")->upArrow());
    }) << 36;
}

void BookListTest::userChoicesReachTheModel() {
    QFETCH(std::function<void()>, choose);
    QFETCH(int, book);
    QVERIFY(openWith([&] {
        choose();
        QCOMPARE(list()->currentRow(), book - 1);
        QCOMPARE(line(), bookLine(book));
        QCOMPARE(m_host->program().bookList().upDown(), book);
        QCOMPARE(part<UpDown>("UpDown1")->position(), book);
        // The arrows leave the focus in the list.
        QCOMPARE(m_host->bookList()->focusWidget(), list());
        click(part<QPushButton>("return"));
    }));
}

void BookListTest::tickerSelectionsAreNotTakenForChoices() {
    QVERIFY(openWith([&] {
        auto* ticker = part<QPushButton>("TickerStart");
        click(ticker);
        QCOMPARE(ticker->text(), QStringLiteral("Stop"));
        // The model selects book 1 and empties the line; were its selection taken
        // for the user's, the line would show book 1 and the up-down would move.
        QCOMPARE(list()->currentRow(), 0);
        QCOMPARE(line(), QString());
        QCOMPARE(m_host->program().bookList().upDown(), 40);
        // The first beat, on the program's own timer, moves on to book 2.
        QTRY_COMPARE_WITH_TIMEOUT(list()->currentRow(), 1, 3000);
        QCOMPARE(line(), bookLine(2));
        QCOMPARE(m_host->program().bookList().upDown(), 40);
        // A click on the entry already chosen still counts; the ticker goes on.
        click(list()->viewport(), list()->visualItemRect(list()->item(1)).center());
        QCOMPARE(m_host->program().bookList().upDown(), 2);
        QVERIFY(m_host->program().bookList().tickerRunning());
        click(part<QPushButton>("return"));
    }));
}

void BookListTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<std::function<bool(BookListTest*)>>("pressed");
    QTest::newRow("Reihenfolge ablaufen")
        << QStringLiteral("TickerStart") << std::function<bool(BookListTest*)>([](BookListTest* t) {
               return t->m_host->program().bookList().tickerRunning();
           });
    QTest::newRow("zurück") << QStringLiteral("return")
                            << std::function<bool(BookListTest*)>([](BookListTest* t) {
                                   return !t->m_host->bookList()->isVisible();
                               });
}

void BookListTest::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(std::function<bool(BookListTest*)>, pressed);
    bool wasPressed = false;
    bool enterInTheListPressedNothing = false;
    openWith([&] {
        BookListWindow* dialog = m_host->bookList();
        // In the list, Enter presses no button.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        enterInTheListPressedNothing = dialog->isVisible() && dialog->focusWidget() == list() &&
                                       !m_host->program().bookList().tickerRunning();
        for (int i = 0; i < 5 && dialog->focusWidget()->objectName() != button; ++i)
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        if (dialog->focusWidget()->objectName() == button)
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        wasPressed = pressed(this);
        if (dialog->isVisible())
            click(part<QPushButton>("return"));
    });
    QVERIFY(enterInTheListPressedNothing);
    QVERIFY(wasPressed);
}

void BookListTest::aClosedWindowSaysNothing() {
    // The ticker goes on unseen after "zurück". Nothing in the closed window moves
    // meanwhile, and so nothing tells assistive technology of an entry or a line:
    // where it listens (under an accessibility bus), it hears nothing of the window.
    static QStringList heard;
    static BookListWindow* window = nullptr;
    window = m_host->bookList();
    QVERIFY(openWith([&] {
        click(part<QPushButton>("TickerStart"));
        click(part<QPushButton>("return"));
    }));
    const int row = list()->currentRow();
    const QString text = line();
    heard.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
        auto* w = qobject_cast<QWidget*>(e->object());
        if (w && w->window() == window)
            heard.append(QStringLiteral("%1 %2").arg(w->objectName()).arg(int(e->type()), 0, 16));
    });
    // The model's own selection walks on, so the ticker did beat meanwhile.
    const int before = m_host->program().bookList().selected();
    QTest::qWait(2 * mavu::timings::kListTickerMs + 300);
    QAccessible::installUpdateHandler(nullptr);
    QVERIFY(m_host->program().bookList().selected() >= before + 2);
    QCOMPARE(list()->currentRow(), row);
    QCOMPARE(line(), text);
    QVERIFY2(heard.isEmpty(), qPrintable(heard.join(QLatin1Char(','))));
}

QTEST_MAIN(BookListTest)
#include "booklist_test.moc"
