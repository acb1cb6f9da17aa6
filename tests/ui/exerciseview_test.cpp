// The exercise tab of the real program, offscreen: its layout, the instructions,
// the option controls as the model answers them, and an answered task.
#include "app/model/program.h"
#include "app/view/programhost.h"
#include "catalogue/model/catalogue.h"
#include "exercise/model/exerciserun.h"
#include "platform/view/widgets.h"
#include "tests/ui/programtest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

// Drives the exercise tab of a started program with mouse and key events and compares its widgets
// with the exercise model behind them. The tests find widgets by object name through the base
// class and reach the model through m_host. Those that click, type or look at drawn pixels call
// showExercisePage() first; those on layout, stacking and the instructions' text work without it.
// One test replaces m_host, because its time limit has to be set before start-up.
Q_DECLARE_METATYPE(mavu::TimeLimit)

using mavu::ui::Panel;
using mavu::ui::ProgramHost;

class ExerciseViewTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void displaySwitchesLeaveTheirTitlesWhole_data();
    void displaySwitchesLeaveTheirTitlesWhole();
    void stackingOrder();
    void instructions();
    void options_data();
    void options();
    void rightOfferFillsTheGap();
    void timeLimitChosenFromTheKeyboard_data();
    void timeLimitChosenFromTheKeyboard();
    void timeLimitOfTheStartIsShown();
    void offersShowTheKeyThatChoosesThem();

private:
    // The main window's own controls only: the notes window, a child of it, has
    // a Button1 and a Memo2 of its own.
    void showExercisePage();
};

// Panel21, the strip with the options, lies in ClientArea and not on the tab page, so a changed
// tab index alone doesn't prove that the strip is showing. By default a failed check leaves only
// this method, and the calling test goes on.
void ExerciseViewTest::showExercisePage() {
    m_host->mainWindow().pages()->setCurrentIndex(mavu::kExercisePage);
    QCOMPARE(m_host->mainWindow().pages()->currentIndex(), int(mavu::kExercisePage));
    QVERIFY(widget("Panel21")->isVisible());
}

void ExerciseViewTest::geometry_data() {
    // A row gives a control, its parent and its x, y, width and height in the parent's
    // coordinates. Panel_Buch3 at 354 within a panel at -7 thus stands at 347 on the tab sheet,
    // just above the offers, which start at 343 + 5 = 348. Negative places are intended:
    // Panel_Obenlinks starts at -18 and is 36 wide, so its left half falls outside its parent and
    // is clipped.
    const mavu::test::Placement rows[] = {
        {"Panel23", "TabSheet8", {4, 8, 853, 525}},
        {"Image1", "Panel23", {0, 0, 853, 525}},
        {"Label_Zeitlimit", "Panel23", {16, 10, 0, 0}},
        {"ComboBox_Zeitlimit", "Panel23", {16, 39, 150, 30}},
        {"Label107", "Panel23", {578, 10, 0, 0}},
        {"CheckBox1", "Panel23", {649, 14, 14, 11}},
        {"Label108", "Panel23", {688, 10, 0, 0}},
        {"Panel_UebungsUhr", "TabSheet8", {557, 42, 116, 41}},
        {"Label_UebungsUhr", "Panel_UebungsUhr", {4, 8, 109, 26}},
        {"Panel_D_Uebungszeit", "TabSheet8", {705, 42, 116, 41}},
        {"Label_Uebung_DZeit", "Panel_D_Uebungszeit", {8, 8, 109, 29}},
        {"Panel19", "TabSheet8", {340, 44, 177, 41}},
        {"Panel_Uebung_Oben1", "TabSheet8", {-7, 104, 867, 49}},
        {"Panel_Obenlinks", "Panel_Uebung_Oben1", {-18, 4, 36, 41}},
        {"Panel_Buch1", "Panel_Uebung_Oben1", {22, 4, 162, 41}},
        {"Panel_Buch3", "Panel_Uebung_Oben1", {354, 4, 162, 41}},
        {"Panel_Buch5", "Panel_Uebung_Oben1", {685, 4, 162, 41}},
        {"Panel_Obenrechts", "Panel_Uebung_Oben1", {850, 4, 160, 41}},
        {"Panel_Uebung_Oben2", "TabSheet8", {343, 151, 170, 327}},
        {"Panel_Buch3_1", "Panel_Uebung_Oben2", {5, 5, 160, 41}},
        {"Panel_Buch3_4", "Panel_Uebung_Oben2", {5, 141, 160, 41}},
        {"Panel_Buch3_7", "Panel_Uebung_Oben2", {5, 279, 160, 41}},
        {"Panel_Cnt_Ueb", "TabSheet8", {200, 184, 69, 41}},
        {"Label_Cnt_Ueb", "Panel_Cnt_Ueb", {4, 7, 61, 22}},
        {"Panel_Cnt_Fehler", "TabSheet8", {200, 240, 69, 41}},
        {"Label_Cnt_Fehler", "Panel_Cnt_Fehler", {4, 7, 61, 22}},
        {"Panel20", "TabSheet8", {530, 168, 309, 329}},
        {"Memo2", "TabSheet8", {524, 160, 309, 329}},
        // The strip, where start-up has put it: in the place of the information strip.
        {"Panel21", "ClientArea", {0, 578, 865, 93}},
        {"GroupBox2", "Panel21", {11, 0, 186, 76}},
        {"RadioButton1", "GroupBox2", {8, 24, 113, 17}},
        {"RadioButton2", "GroupBox2", {8, 48, 113, 17}},
        {"GroupBox5", "Panel21", {203, 0, 134, 76}},
        {"RadioButton3", "GroupBox5", {8, 24, 113, 17}},
        {"RadioButton4", "GroupBox5", {8, 48, 113, 17}},
        {"Button_Uebung1", "Panel21", {360, 2, 145, 48}},
        {"Label106", "Panel21", {364, 58, 0, 0}},
        {"Panel_Uebung_Ergebniszeit", "Panel21", {630, 16, 116, 41}},
        {"Label_Uebung_Ergebniszeit", "Panel_Uebung_Ergebniszeit", {4, 8, 109, 26}},
        {"Label102", "Panel21", {533, 66, 0, 0}},
        {"Button1", "Panel21", {776, 8, 81, 23}},
        {"BitBtn_Sound2", "Panel21", {776, 35, 81, 22}},
    };
    mavu::test::placementRows(rows);
}

void ExerciseViewTest::geometry() {
    mavu::test::checkPlacement(&m_host->mainWindow());
}

// The designed rectangle is where the box stands if its title leaves room; the test lets only x
// grow beyond it.
void ExerciseViewTest::displaySwitchesLeaveTheirTitlesWhole_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QRect>("designed");
    QTest::newRow("stop-watch") << "Label107"
                                << "CheckBox1" << QRect(649, 14, 14, 11);
    QTest::newRow("average") << "Label108"
                             << "CheckBox2" << QRect(816, 14, 13, 11);
}

void ExerciseViewTest::displaySwitchesLeaveTheirTitlesWhole() {
    QFETCH(QString, title);
    QFETCH(QString, box);
    QFETCH(QRect, designed);
    auto* label = widget<QLabel>(title);
    QWidget* check = widget(box);
    // Both geometries are in parent coordinates, so the comparisons below mean something only if
    // the two share a parent.
    QCOMPARE(check->parentWidget(), label->parentWidget());
    // Right of the title's last letter, never left of where the layout puts it.
    const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
    QVERIFY2(check->x() > textEnd,
             qPrintable(QStringLiteral("box at %1, text to %2").arg(check->x()).arg(textEnd)));
    // The label's whole rectangle has to stay clear as well, since it can be wider than its text
    // and would then overlap the box.
    QVERIFY(!check->geometry().intersects(label->geometry()));
    QVERIFY(check->x() >= designed.x());
    QCOMPARE(check->y(), designed.y());
    QCOMPARE(check->size(), designed.size());
    // right() is the last column inside the rectangle, x + width - 1. A box at 816 that is 13 wide
    // ends at 828, which a parent 853 wide still holds; this bounds how far a long title may push
    // it.
    QVERIFY(check->geometry().right() < check->parentWidget()->width());
}

void ExerciseViewTest::stackingOrder() {
    // Bottom to top: the instructions cover the displays and the offers when shown.
    const QStringList expected = {
        "Panel23",
        "Panel20",
        "Panel_Uebung_Oben2",
        "Panel_Uebung_Oben1",
        "Panel_D_Uebungszeit",
        "Panel_UebungsUhr",
        "Panel_Cnt_Ueb",
        "Panel_Cnt_Fehler",
        "Panel19",
        "Memo2",
    };
    // Qt keeps child widgets in stacking order, the lowest first, and raise() moves one to the end
    // of the list. Reading children() therefore gives the order on screen. Children not in the
    // expected list are skipped, while a missing one makes the lists differ.
    QStringList stacked;
    for (QObject* child : widget("TabSheet8")->children())
        if (child->isWidgetType() && expected.contains(child->objectName()))
            stacked << child->objectName();
    QCOMPARE(stacked, expected);
}

void ExerciseViewTest::instructions() {
    // The lines are compared exactly, so the blanks at their ends count. The time limit is named
    // in the entries with index 3 and 4, the two that timeLimitChosenFromTheKeyboard() checks for
    // other limits.
    const QStringList lines = {
        QString(),
        QStringLiteral("Du musst aus den 7 Bibelbüchern, die senkrecht "),
        QStringLiteral("untereinander stehen, dasjenige auswählen, das in das "),
        QStringLiteral("frei gelassene Feld hinein gehört. Dazu stehen dir 20 "),
        QStringLiteral("Sekunden zur Verfügung. Am Ende von je 20 Sekunden "),
        QStringLiteral("wird das richtige Bibelbuch automatische eingesetzt und "),
        QStringLiteral("es wird die nächste Aufgabe angezeigt. "),
        QStringLiteral("Die Aufgaben sind unterschiedlich schwer. Es gibt "),
        QStringLiteral("Aufgaben, bei denen entweder das direkt "),
        QStringLiteral("vorausgehende oder das direkt folgende Bibelbuch "),
        QStringLiteral("nicht angezeigt werden und es gibt auch Aufgaben, bei "),
        QStringLiteral("denen diese beiden Buchnamen nicht angezeigt werden."),
        QStringLiteral("Das Ziel besteht darin, die 20 Aufgaben möglichst "),
        QStringLiteral("fehlerfrei zu lösen. Ein weiteres Ziel kann man sich "),
        QStringLiteral("stellen, wenn man die benötigte Zeit kontrolliert. Auf der "),
        QStringLiteral("Anzeige oben rechts wird die Zeit angezeigt, die man "),
        QStringLiteral("durchschnittlich benötigt, um ein richtiges Bibelbuch zu "),
        QStringLiteral("erkennen. Der Durchschnittswert wird am Ende einer "),
        QStringLiteral("Übung auf der unteren Anzeige festgehalten. Ein Ziel für "),
        QStringLiteral("Könner sollte es sein, etwa 4 Sekunden zu erreichen. "),
        QString(),
        QString(),
    };
    auto* memo = widget<QPlainTextEdit>("Memo2");
    // One empty line, 19 lines of text and two empty lines make 22. An empty line is a block of
    // its own, so the empty ones at the end count too.
    QCOMPARE(memo->document()->blockCount(), 22);
    QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')), lines);
    QVERIFY(memo->isReadOnly());
    // isHidden() asks whether the widget itself was hidden. isVisible() would be false on any page
    // that isn't showing, and this test doesn't switch to the exercise page, so it would prove
    // nothing.
    QVERIFY(memo->isHidden());
    QVERIFY(widget("Panel20")->isHidden());
}

// A row lists the controls to click in order, then one property of one widget to read afterwards.
// The rows with two clicks check that the second click undoes or replaces the first, or leaves the
// other group alone.
void ExerciseViewTest::options_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    const QString tenTasks = QStringLiteral("10 Übungsaufgaben");
    QTest::newRow("10 tasks") << QStringList{"RadioButton1"} << "Label106" << QByteArray("text")
                              << QVariant(tenTasks);
    QTest::newRow("10 then 20 tasks")
        << QStringList{"RadioButton1", "RadioButton2"} << "Label106" << QByteArray("text")
        << QVariant(QStringLiteral("20 Übungsaufgaben"));
    QTest::newRow("block length excludes its twin") << QStringList{"RadioButton1"} << "RadioButton2"
                                                    << QByteArray("checked") << QVariant(false);
    // RadioButton4 is in GroupBox5 and RadioButton1 in GroupBox2. The click on RadioButton1 comes
    // second, so it would clear RadioButton4 if all four buttons excluded one another.
    QTest::newRow("the groups are apart")
        << QStringList{"RadioButton4", "RadioButton1"} << "RadioButton4" << QByteArray("checked")
        << QVariant(true);
    QTest::newRow("instructions shown")
        << QStringList{"Button1"} << "Memo2" << QByteArray("visible") << QVariant(true);
    // Panel20 has the memo's size but lies 6 pixels further right and 8 further down, so it shows
    // as a shadow along two edges. It has to come and go together with Memo2.
    QTest::newRow("with their shadow")
        << QStringList{"Button1"} << "Panel20" << QByteArray("visible") << QVariant(true);
    QTest::newRow("caption on") << QStringList{"Button1"} << "Button1" << QByteArray("text")
                                << QVariant(QStringLiteral("Anleitung on"));
    QTest::newRow("instructions hidden again")
        << QStringList{"Button1", "Button1"} << "Memo2" << QByteArray("visible") << QVariant(false);
    QTest::newRow("shadow hidden again") << QStringList{"Button1", "Button1"} << "Panel20"
                                         << QByteArray("visible") << QVariant(false);
    QTest::newRow("caption off") << QStringList{"Button1", "Button1"} << "Button1"
                                 << QByteArray("text") << QVariant(QStringLiteral("Anleitung off"));
    // A single click hides the value, so the display has to be on at the start.
    QTest::newRow("average hidden") << QStringList{"CheckBox2"} << "Label_Uebung_DZeit"
                                    << QByteArray("visible") << QVariant(false);
    QTest::newRow("average shown again")
        << QStringList{"CheckBox2", "CheckBox2"} << "Label_Uebung_DZeit" << QByteArray("visible")
        << QVariant(true);
}

void ExerciseViewTest::options() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    // A widget's visible property is true only while its ancestors are visible too; on another
    // page the rows that expect true would fail.
    showExercisePage();
    for (const QString& control : clicks) {
        QWidget* w = widget(control);
        // The click goes to the middle, by whole-number division: (6, 5) for a box of 13 by 11.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // Reading through the property system lets one body compare texts, check marks and visibility.
    // A misspelt property yields an invalid value and fails the row.
    QCOMPARE(widget(name)->property(property.constData()), expected);
}

void ExerciseViewTest::rightOfferFillsTheGap() {
    showExercisePage();
    mavu::ExerciseRun& exercise = m_host->program().exercise();
    QWidget* start = widget("Button_Uebung1");
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    QVERIFY(exercise.blockRunning());
    QVERIFY(widget("Panel_Uebung_Oben2")->isEnabled());

    // The expected answer comes from the model, as tasks differ: run[3], counted from 0, is the
    // book left out at Panel_Buch3.
    const std::string_view book = mavu::bookName(exercise.task().run[3]);
    // A string_view need not end in a null character, so its length is passed along.
    const QString gap = QString::fromUtf8(book.data(), qsizetype(book.size()));
    QVERIFY(!gap.isEmpty());
    QVERIFY(widget<Panel>("Panel_Buch3")->caption().isEmpty());
    // All seven offers are looked through even after a match, so that a second offer of the same
    // book fails the test.
    Panel* right = nullptr;
    for (int slot = 1; slot <= 7; ++slot) {
        auto* offer = widget<Panel>(QStringLiteral("Panel_Buch3_%1").arg(slot));
        if (offer->caption() == gap) {
            QVERIFY2(!right, "the gap's book is offered twice");
            right = offer;
        }
    }
    QVERIFY2(right, qPrintable(gap));

    // The answer stands in the gap during the pause before the next task, which
    // then empties it again; so it is looked at from inside the pause.
    QString shownInPause;
    // The timer has to be set before the click, as mouseClick returns only after the pause. It
    // fires as soon as events are processed, which happens during the pause. Were the pause to
    // process none, shownInPause would stay empty and the comparison would fail.
    QTimer::singleShot(0, this, [&] { shownInPause = widget<Panel>("Panel_Buch3")->caption(); });
    QTest::mouseClick(right, Qt::LeftButton, {}, right->rect().center());
    QCOMPARE(shownInPause, gap);
    QCOMPARE(exercise.completedTasks(), 1);
    QCOMPARE(exercise.errorCount(), 0);
}

void ExerciseViewTest::timeLimitChosenFromTheKeyboard_data() {
    // The choice starts at 20 seconds, its first entry, so the number of presses is also the index
    // of the entry reached; 4 is the last of the five.
    QTest::addColumn<int>("downs"); // Down presses on the choice
    QTest::addColumn<QString>("caption");
    QTest::addColumn<mavu::TimeLimit>("limit");
    QTest::addColumn<QStringList>("told"); // instructions' lines 4 and 5
    QTest::newRow("20 s") << 0 << "20 Sekunden" << mavu::TimeLimit::Seconds20
                          << QStringList{"frei gelassene Feld hinein gehört. Dazu stehen dir 20 ",
                                         "Sekunden zur Verfügung. Am Ende von je 20 Sekunden "};
    QTest::newRow("40 s") << 1 << "40 Sekunden" << mavu::TimeLimit::Seconds40
                          << QStringList{"frei gelassene Feld hinein gehört. Dazu stehen dir 40 ",
                                         "Sekunden zur Verfügung. Am Ende von je 40 Sekunden "};
    QTest::newRow("60 s") << 2 << "60 Sekunden" << mavu::TimeLimit::Seconds60
                          << QStringList{"frei gelassene Feld hinein gehört. Dazu stehen dir 60 ",
                                         "Sekunden zur Verfügung. Am Ende von je 60 Sekunden "};
    QTest::newRow("200 s") << 3 << "200 Sekunden" << mavu::TimeLimit::Seconds200
                           << QStringList{"frei gelassene Feld hinein gehört. Dazu stehen dir 200 ",
                                          "Sekunden zur Verfügung. Am Ende von je 200 Sekunden "};
    // Without a limit the two lines are worded differently, not merely given another number.
    QTest::newRow("none") << 4 << "unbegrenzt" << mavu::TimeLimit::None
                          << QStringList{"frei gelassene Feld hinein gehört. Dazu hast du so viel ",
                                         "Zeit, wie du brauchst. Wenn du das richtige Bibelbuch "};
}

void ExerciseViewTest::timeLimitChosenFromTheKeyboard() {
    QFETCH(int, downs);
    QFETCH(QString, caption);
    QFETCH(mavu::TimeLimit, limit);
    QFETCH(QStringList, told);
    showExercisePage();
    auto* choice = widget<QComboBox>("ComboBox_Zeitlimit");
    // Labelled for screen readers by its title, and reached with Tab as the page's
    // first control, before the stop-watch's switch to the right of it.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(choice);
    // Each relation is a pair whose first part is the other interface, here the title's label.
    // Exactly one is expected, so that the control is announced by a single name.
    const auto labels = read->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Zeit pro Aufgabe"));
    QCOMPARE(choice->count(), 5);
    m_host->mainWindow().activateWindow();
    // Keyboard focus needs an active window; without one focusWidget() could be null and the walk
    // below would have nothing to send its keys to.
    QVERIFY(QTest::qWaitForWindowActive(&m_host->mainWindow()));
    m_host->mainWindow().pages()->tabBar()->setFocus();
    QStringList walked;
    // The walk starts at the tab bar and notes each widget that Tab reaches, up to CheckBox1. The
    // bound of 30 ends it if CheckBox1 is never reached, since Tab goes round in a circle.
    while (walked.size() < 30 && !walked.contains(QStringLiteral("CheckBox1"))) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    // Both conditions are needed. A choice that was never reached has index -1, and -1 + 1 = 0
    // would pass for a CheckBox1 that came first in the walk.
    QVERIFY2(walked.indexOf(choice->objectName()) >= 0 &&
                 walked.indexOf(choice->objectName()) + 1 == walked.indexOf("CheckBox1"),
             qPrintable(walked.join(QLatin1Char(' '))));
    choice->setFocus();
    // On a closed combo box each Down press selects the next entry at once, so the model has to
    // follow without the list being opened.
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentText(), caption);
    QCOMPARE(read->text(QAccessible::Value), caption);
    QCOMPARE(m_host->program().exercise().timeLimit(), limit);
    const QStringList lines =
        widget<QPlainTextEdit>("Memo2")->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 22);
    // mid(3, 2) takes the entries with index 3 and 4, the fourth and fifth lines.
    QCOMPARE(lines.mid(3, 2), told);
    // The lines keep to the memo's measure: none of them wraps.
    auto* memo = widget<QPlainTextEdit>("Memo2");
    // The document keeps its margin on both sides, so the room for text is the viewport's width
    // less twice that margin.
    const qreal measure = memo->viewport()->width() - 2 * memo->document()->documentMargin();
    for (const QString& line : lines) {
        // Blanks at a line's end are not seen, so they are taken off before the text is measured.
        const QString text = QString(line).remove(QRegularExpression(QStringLiteral("\\s+$")));
        QVERIFY2(memo->fontMetrics().horizontalAdvance(text) <= measure, qPrintable(line));
    }
}

void ExerciseViewTest::timeLimitOfTheStartIsShown() {
    // As the start option sets it: before the program is created.
    m_host.reset();
    m_host = std::make_unique<ProgramHost>();
    // The limit is set between construction and start(), so start-up itself has to carry it to the
    // combo box and the instructions; nothing on the page is operated afterwards.
    m_host->program().exercise().setTimeLimit(mavu::TimeLimit::Seconds60);
    m_host->start();
    QVERIFY(mavu::test::waitForStartUp(*m_host));
    showExercisePage();
    QCOMPARE(widget<QComboBox>("ComboBox_Zeitlimit")->currentText(), QStringLiteral("60 Sekunden"));
    QCOMPARE(m_host->program().exercise().timeLimit(), mavu::TimeLimit::Seconds60);
    QVERIFY(widget<QPlainTextEdit>("Memo2")->toPlainText().contains(
        QStringLiteral("Am Ende von je 60 Sekunden")));
}

namespace {

// The top left corner of an offer as it is drawn, where its key shows.
QImage keyCorner(QWidget* offer) {
    const QImage drawn = offer->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    // The grabbed image is in device pixels while the corner is given in logical ones, so place
    // and size are both scaled. At a ratio of 1.5 the place (2, 1) becomes (3, 2) after rounding
    // and the 12 by 12 corner becomes 18 by 18. The offset leaves out the offer's outermost
    // pixels.
    return drawn.copy(QRect((QPointF(2, 1) * ratio).toPoint(), (QSizeF(12, 12) * ratio).toSize()));
}

// Whether a picture holds anything but the offers' own blue.
bool showsAnything(const QImage& picture) {
    // The comparison is exact, so a single pixel of another shade counts as something shown. The
    // colour has to equal the offers' background; if that changes, the check made before a block
    // fails for each offer.
    const QColor blue(0x44, 0x8E, 0xFD);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != blue)
                return true;
    return false;
}

} // namespace

void ExerciseViewTest::offersShowTheKeyThatChoosesThem() {
    showExercisePage();
    // Before a block the keys choose nothing, and no offer shows one.
    for (int slot = 1; slot <= 7; ++slot)
        QVERIFY(!showsAnything(keyCorner(widget(QStringLiteral("Panel_Buch3_%1").arg(slot)))));
    QWidget* start = widget("Button_Uebung1");
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    QVERIFY(m_host->program().exercise().blockRunning());
    // Each its own key, in the corner its caption leaves free.
    QList<QImage> keys;
    for (int slot = 1; slot <= 7; ++slot) {
        const QImage key = keyCorner(widget(QStringLiteral("Panel_Buch3_%1").arg(slot)));
        // Two checks are needed: this one finds an offer without a key, the next one two offers
        // that show the same key. Images are equal only if size and pixels agree, so the corners
        // have to differ in what is drawn.
        QVERIFY2(showsAnything(key), qPrintable(QString::number(slot)));
        QVERIFY2(!keys.contains(key), qPrintable(QString::number(slot)));
        keys.append(key);
    }
}

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(ExerciseViewTest)
#include "exerciseview_test.moc"
