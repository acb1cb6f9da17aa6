// The real window as assistive technology reads it through Qt's own accessibility
// interface: the names, roles and values of the controls a player reads, the
// change events sent during a game and an exercise, and what is said in words as
// it happens.
#include "app/view/programhost.h"
#include "board/model/boardgame.h"
#include "board/view/cardwidget.h"
#include "catalogue/model/catalogue.h"
#include "platform/view/accessibility.h"
#include "platform/view/widgets.h"
#include "tests/ui/programtest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QTabWidget>
#include <QtTest>

using mavu::CardKind;
using mavu::ui::CardWidget;
using mavu::ui::Panel;
using mavu::ui::ProgramHost;

namespace {

struct Sent {
    QString control;
    QAccessible::Event type;
    QVariant value; // of a value change
};
QList<Sent> g_sent;
// What was said in words, in that order.
QStringList g_said;

// The offscreen platform has no grab; the card's own grab works all the same.
QtMessageHandler g_testMessages = nullptr;
void dropGrabNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support grabbing the mouse"))
        g_testMessages(type, context, text);
}

QString fromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

class AccessibilityTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void controlsAtStartUp_data();
    void controlsAtStartUp();
    void countersAreNumbers();
    void aGameAsAScreenReaderFollowsIt();
    void anExerciseAsAScreenReaderFollowsIt();
    void textFieldsAndListsHaveNames();
    void theClockReadsAsOneValue();
    void aDropDownListReadsItsChoice();
    void aHeldCardSaysWhereItIs_data();
    void aHeldCardSaysWhereItIs();
    void theProgramSpeaksGerman();

private:
    QAccessibleInterface* reader(const QString& name) {
        return QAccessible::queryAccessibleInterface(widget(name));
    }
    QString name(const QString& control) { return reader(control)->text(QAccessible::Name); }
    QString value(const QString& control) { return reader(control)->text(QAccessible::Value); }
    int sent(const QString& control, QAccessible::Event type) const;
    // Drags a dealt card with the pointer onto a place, as a player does.
    void dragOnto(int book, int place);
    bool said(const QString& text) const { return g_said.contains(text); }
};

void AccessibilityTest::initTestCase() {
    g_testMessages = qInstallMessageHandler(dropGrabNotice);
    ProgramTest::initTestCase();
    mavu::ui::observeAccessibility([](QAccessibleEvent& e) {
        QVariant value;
        if (e.type() == QAccessible::ValueChanged)
            value = static_cast<QAccessibleValueChangeEvent&>(e).value();
        g_sent.append({e.object()->objectName(), e.type(), value});
        // A line that says something is renamed with the words, then shown.
        if (e.type() == QAccessible::NameChanged &&
            e.object()->objectName() == QLatin1String("mavuSpokenLine"))
            g_said.append(e.accessibleInterface()->text(QAccessible::Name));
    });
}

void AccessibilityTest::init() {
    ProgramTest::init();
    g_sent.clear();
    g_said.clear();
}

int AccessibilityTest::sent(const QString& control, QAccessible::Event type) const {
    int n = 0;
    for (const Sent& s : g_sent)
        n += s.control == control && s.type == type;
    return n;
}

void AccessibilityTest::dragOnto(int book, int place) {
    auto* card = widget<CardWidget>(CardWidget::nameOf(book, CardKind::Book));
    QVERIFY(card->isVisible() && card->isMovable());
    const mavu::board::Cell cell = mavu::board::cellOfPlace(place);
    const QPoint target(mavu::board::kGrid.columnLeft[cell.column],
                        mavu::board::kGrid.rowTop[cell.row]);
    QWidget& main = m_host->mainWindow();
    const QPoint grab(20, 10);
    const QPoint from = card->mapTo(&main, grab);
    const QPoint to = card->parentWidget()->mapTo(&main, target + grab);
    QWindow* window = main.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    QTRY_COMPARE(card->pos(), target);
}

void AccessibilityTest::controlsAtStartUp_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("role");
    const struct {
        const char* control;
        const char* name;
        const char* value;
        QAccessible::Role role;
    } rows[] = {
        {"Image_01", "Genesis", "", QAccessible::Graphic},
        {"I_Schreiber_01", "Schreiber: Moses*", "", QAccessible::Graphic},
        // A card is named as it is printed, marks and blanks included.
        {"Image_02", "Exodus", "", QAccessible::Graphic},
        {"I_Schreiber_11", "Schreiber: Jeremia*", "", QAccessible::Graphic},
        {"I_Schreiber_20", "Schreiber: Salomo, Agur", "", QAccessible::Graphic},
        // Before any game each book lies on its place, and the tooltip is free.
        {"Label_12", "Platz 12", "2.Könige", QAccessible::StaticText},
        {"Label_66", "Platz 66", "Offenbarung", QAccessible::StaticText},
        {"Panel_Fehler_Cnt", "Fehler", "00", QAccessible::StaticText},
        {"Panel_Abzahl_Cnt", "Gelegte Karten", "00", QAccessible::StaticText},
        {"Panel_Hilfe_Cnt", "Hilfen", "00", QAccessible::StaticText},
        {"Panel_BonusPunkte", "Bonuspunkte", "50", QAccessible::StaticText},
        {"Panel_Uhr", "Spielzeit", "0:00", QAccessible::StaticText},
        {"Panel_Check", "Prüfung", "nicht geprüft", QAccessible::StaticText},
        {"Panel_Bewertung_gri", "Bewertung", "", QAccessible::StaticText},
        {"Panel24", "zuerst \"Stop\" drücken!", "", QAccessible::AlertMessage},
        {"Panel19", "Bitte nicht raten!", "", QAccessible::AlertMessage},
        {"Panel_Buch1", "Reihe 1", "", QAccessible::StaticText},
        {"Panel_Buch3", "Lücke", "", QAccessible::StaticText},
        // Blank before the first block, an offer is named by its place.
        {"Panel_Buch3_1", "Angebot 1", "", QAccessible::Button},
        {"Panel_Buch3_7", "Angebot 7", "", QAccessible::Button},
        // The two boxes by the titles beside them; the help button on one line.
        {"CheckBox1", "Stop-Uhr", "", QAccessible::CheckBox},
        {"CheckBox2", "Durchschnitts-Zeit", "", QAccessible::CheckBox},
        {"Button_Helfen", "Hilfe / Lernen", "", QAccessible::Button},
        {"Label_UebungsUhr", "Stop-Uhr", "00,0 sec", QAccessible::StaticText},
        {"Label_Uebung_DZeit", "Durchschnittszeit", "0,0 sec", QAccessible::StaticText},
        {"Label_Uebung_Ergebniszeit", "Letzte Durchschnittszeit", "0,0 sec",
         QAccessible::StaticText},
        {"Label_Cnt_Ueb", "Aufgabe", "000", QAccessible::StaticText},
        {"Label_Cnt_Fehler", "Fehler", "000", QAccessible::StaticText},
        // Plain labels and buttons read their text as Qt's own do.
        {"Label109", "Startbonus", "", QAccessible::StaticText},
        {"Button_StartBuchnamen", "Start Bücher", "", QAccessible::Button},
    };
    for (const auto& r : rows)
        QTest::newRow(r.control) << QString::fromLatin1(r.control) << QString::fromUtf8(r.name)
                                 << QString::fromUtf8(r.value) << int(r.role);
}

void AccessibilityTest::controlsAtStartUp() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, role);
    QAccessibleInterface* iface = reader(control);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QCOMPARE(int(iface->role()), role);
    // On AT-SPI the value travels as the description.
    if (!value.isEmpty())
        QCOMPARE(iface->text(QAccessible::Description), value);
}

void AccessibilityTest::countersAreNumbers() {
    QAccessibleInterface* bonus = reader(QStringLiteral("Panel_BonusPunkte"));
    QVERIFY(bonus->valueInterface());
    QCOMPARE(bonus->valueInterface()->currentValue().toInt(), 50);
    // A text is no number.
    QVERIFY(!reader(QStringLiteral("Panel_Check"))->valueInterface());
    QVERIFY(!reader(QStringLiteral("Label_12"))->valueInterface());
}

void AccessibilityTest::aGameAsAScreenReaderFollowsIt() {
    widget<QAbstractButton>(QStringLiteral("Button_StartBuchnamen"))->click(); // the Greek deal
    QVERIFY(m_host->program().section(1).running);
    // During a game a place says what lies on it, and never which book belongs
    // there: that is the tooltip's, counted as a help use.
    for (int place = 40; place <= 66; ++place) {
        const QString label = QStringLiteral("Label_%1").arg(place);
        QCOMPARE(value(label), QStringLiteral("frei"));
        QCOMPARE(reader(label)->text(QAccessible::Description), QStringLiteral("frei"));
    }
    QCOMPARE(sent(QStringLiteral("Label_40"), QAccessible::DescriptionChanged), 1);
    QVERIFY(reader(QStringLiteral("Image_40"))->state().movable);
    g_sent.clear();

    dragOnto(41, 40); // wrong
    QCOMPARE(value(QStringLiteral("Label_40")), QStringLiteral("Markus"));
    QCOMPARE(value(QStringLiteral("Panel_Check")), QStringLiteral("falsch"));
    QCOMPARE(value(QStringLiteral("Panel_Fehler_Cnt")), QStringLiteral("1"));
    QCOMPARE(value(QStringLiteral("Panel_Abzahl_Cnt")), QStringLiteral("1"));
    QCOMPARE(sent(QStringLiteral("Label_40"), QAccessible::DescriptionChanged), 1);
    QVERIFY(sent(QStringLiteral("Panel_Check"), QAccessible::DescriptionChanged) >= 1);
    QVERIFY(said(QStringLiteral("falsch, Fehler: 1")));
    bool laidCount = false;
    for (const Sent& s : std::as_const(g_sent))
        laidCount = laidCount || (s.control == QLatin1String("Panel_Abzahl_Cnt") &&
                                  s.type == QAccessible::ValueChanged && s.value.toInt() == 1);
    QVERIFY(laidCount);

    // Another tab is refused while the game runs: the notice is announced.
    g_sent.clear();
    widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(3);
    QVERIFY(widget(QStringLiteral("Panel24"))->isVisible());
    QCOMPARE(sent(QStringLiteral("Panel24"), QAccessible::Alert), 1);
    QCOMPARE(g_said.count(QStringLiteral("zuerst \"Stop\" drücken!")), 1);

    // The rest of the board, each card on its own place, ends the game and rates it.
    dragOnto(40, 41);
    for (int book = 42; book <= 66; ++book)
        dragOnto(book, book);
    // Ended once, and said so.
    const auto ended = [] {
        return std::count_if(g_said.begin(), g_said.end(), [](const QString& text) {
            return text.startsWith(QStringLiteral("Spiel beendet"));
        });
    };
    QTRY_COMPARE(ended(), 1);
    QCOMPARE(value(QStringLiteral("Panel_Check")), QStringLiteral("richtig"));
    const QString rating = widget<Panel>(QStringLiteral("Panel_Bewertung_gri"))->caption();
    QCOMPARE(value(QStringLiteral("Panel_Bewertung_gri")), rating.trimmed());
    QVERIFY(!rating.trimmed().isEmpty());
    QVERIFY(sent(QStringLiteral("Panel_Bewertung_gri"), QAccessible::DescriptionChanged) >= 1);
    QVERIFY(said(QStringLiteral("Spiel beendet: 27 Karten gelegt, Fehler: 2, Bewertung: ") +
                 rating.trimmed()));
    // Once the game is over a place tells its book.
    QCOMPARE(value(QStringLiteral("Label_40")), QStringLiteral("Matthäus"));
}

void AccessibilityTest::anExerciseAsAScreenReaderFollowsIt() {
    widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(3);
    auto* start = widget<QAbstractButton>(QStringLiteral("Button_Uebung1"));
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    mavu::ExerciseRun& exercise = m_host->program().exercise();
    QVERIFY(exercise.blockRunning());

    // The task is said as it is shown.
    QCOMPARE(g_said.filter(QStringLiteral("Aufgabe 1: ")).size(), 1);
    // The offers are buttons named by their books; each new one says so.
    for (int slot = 1; slot <= 7; ++slot) {
        const QString offer = QStringLiteral("Panel_Buch3_%1").arg(slot);
        QCOMPARE(name(offer), fromUtf8(mavu::bookName(exercise.task().offers[slot])));
        QCOMPARE(sent(offer, QAccessible::NameChanged), 1);
    }
    // The run row reads what it shows, a masked book as masked.
    for (int k : {1, 2, 4, 5}) {
        const QString panel = QStringLiteral("Panel_Buch%1").arg(k);
        const QString shown = widget<Panel>(panel)->caption();
        QCOMPARE(value(panel), shown == QLatin1String("***") ? QStringLiteral("verdeckt") : shown);
    }
    QCOMPARE(value(QStringLiteral("Label_Cnt_Ueb")), QStringLiteral("1"));

    // The third wrong offer in a task warns, and the warning is announced. A screen
    // reader presses an offer as a click does.
    const int wrong = exercise.task().answerSlot == 1 ? 2 : 1;
    QAccessibleActionInterface* offer =
        reader(QStringLiteral("Panel_Buch3_%1").arg(wrong))->actionInterface();
    QVERIFY(offer);
    QCOMPARE(offer->actionNames().value(0), QAccessibleActionInterface::pressAction());
    for (int i = 0; i < 3; ++i)
        offer->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(widget(QStringLiteral("Panel19"))->isVisible());
    QCOMPARE(sent(QStringLiteral("Panel19"), QAccessible::Alert), 1);
    QVERIFY(said(QStringLiteral("falsch, Fehler: 1")));
    QVERIFY(said(QStringLiteral("Bitte nicht raten!")));
    QCOMPARE(value(QStringLiteral("Label_Cnt_Fehler")), QStringLiteral("3"));
    QVERIFY(sent(QStringLiteral("Label_Cnt_Fehler"), QAccessible::ValueChanged) >= 1);
}

void AccessibilityTest::textFieldsAndListsHaveNames() {
    m_host->screen().buildLateParts();
    const struct {
        const char* window;
        const char* control;
        const char* name;
    } fields[] = {
        {nullptr, "Memo_Bibel", "Bibel"},
        {nullptr, "Memo_Schreiber", "Schreiber"},
        {nullptr, "Memo_Inspiration", "Inspiration"},
        {nullptr, "Memo_Info4", "Genealogie Jesu"},
        {"TForm2", "ListBox1", "Bibelbücher"},
        {"TForm2", "Memo1", "Buch und Schreiber"},
        {"TForm3", "Memo2", "Hinweise"},
    };
    for (const auto& f : fields) {
        QWidget* window = &m_host->mainWindow();
        if (f.window) {
            window = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(f.window))
                    window = top;
        }
        QVERIFY2(window, f.control);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(
            mavu::test::control(window, QString::fromLatin1(f.control)));
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(f.name));
    }
}

void AccessibilityTest::theClockReadsAsOneValue() {
    // The minutes, the colon and the seconds are drawn apart and read as one time.
    QAccessibleInterface* clock = reader(QStringLiteral("Panel_Uhr"));
    QCOMPARE(clock->childCount(), 0);
    QCOMPARE(clock->child(0), nullptr);
    QCOMPARE(clock->text(QAccessible::Value), QStringLiteral("0:00"));
}

void AccessibilityTest::aDropDownListReadsItsChoice() {
    // Qt 6.4 offers a screen reader a combo box's choice neither as text nor as a
    // selection: it is its text and its value here.
    QAccessibleInterface* limit = reader(QStringLiteral("ComboBox_Zeitlimit"));
    QCOMPARE(limit->role(), QAccessible::ComboBox);
    QCOMPARE(limit->text(QAccessible::Name), QStringLiteral("Zeit pro Aufgabe"));
    QCOMPARE(limit->text(QAccessible::Value), QStringLiteral("20 Sekunden"));
    QAccessibleTextInterface* text = limit->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("20 Sekunden"));
}

void AccessibilityTest::aHeldCardSaysWhereItIs_data() {
    QTest::addColumn<bool>("byClicks");
    QTest::addColumn<QStringList>("expected");
    // From the keyboard: picked up, the cursor moved to place 44, dropped.
    QTest::newRow("from the keyboard")
        << false
        << QStringList{QStringLiteral("Markus aufgenommen, Platz 40, frei"),
                       QStringLiteral("Platz 41, frei"), QStringLiteral("Platz 44, frei"),
                       QStringLiteral("falsch, Fehler: 1")};
    // By clicks: taken, put back by a right click, taken again and laid by a click
    // on place 44.
    QTest::newRow("by clicks") << true
                               << QStringList{QStringLiteral("Markus aufgenommen, Platz 40, frei"),
                                              QStringLiteral("zurückgelegt"),
                                              QStringLiteral("Markus aufgenommen, Platz 40, frei"),
                                              QStringLiteral("falsch, Fehler: 1")};
}

void AccessibilityTest::aHeldCardSaysWhereItIs() {
    QFETCH(bool, byClicks);
    QFETCH(QStringList, expected);
    widget<QAbstractButton>(QStringLiteral("Button_StartBuchnamen"))->click();
    QVERIFY(said(QStringLiteral("27 Karten ausgeteilt")));
    auto* card = widget<CardWidget>(CardWidget::nameOf(41, CardKind::Book));
    QWidget& main = m_host->mainWindow();
    g_said.clear();
    if (byClicks) {
        QWindow* window = main.windowHandle();
        const QPoint onCard = card->mapTo(&main, card->rect().center());
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::LeftButton})
            QTest::mouseClick(window, button, {}, onCard);
        const mavu::board::Cell place44 = mavu::board::cellOfPlace(44);
        const QPoint inPlace44(mavu::board::kGrid.columnLeft[place44.column] + 60,
                               mavu::board::kGrid.rowTop[place44.row] + 16);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          card->parentWidget()->mapTo(&main, inPlace44));
    } else {
        main.activateWindow();
        card->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(card->hasFocus());
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space})
            QTest::keyClick(card, key);
    }
    QTRY_COMPARE(m_host->program().section(1).laid, 1);
    QCOMPARE(g_said.mid(0, expected.size()), expected);
}

void AccessibilityTest::theProgramSpeaksGerman() {
    // What the program tells a screen reader that asks for its language.
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
