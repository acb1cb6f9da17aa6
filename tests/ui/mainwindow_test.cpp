// The real main window, offscreen: its frame as laid out, found by widget names.
#include "app/model/program.h"
#include "app/view/programhost.h"
#include "platform/model/timings.h"
#include "platform/view/widgets.h"
#include "platform/view/widgetscreen.h"
#include "tests/ui/controltables.h"
#include "tests/ui/windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using mavu::ui::ProgramHost;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frameAndCaption();
    void geometry_data();
    void geometry();
    void tabs();
    void statusBarAndCredits();
    void controlsAtStartUp();
    void bottomStripShowsAboveTheStatusBar();
    void aWindowTrimmedToFitLosesNothing();
    void backgroundTogglesByClicks();
    void soundButtonsWithoutADevice();
    void theSoundDeviceIsAskedAfterTheFirstFrame();
    void closeBoxWaitsForARunningPause();
    void notesOpenFromTheExerciseTab();
    void theMainWindowIsUsableWhileTheNotesAreOpen();
    void everyButtonHasItsCaptions();
    void everyCaptionFitsItsButton_data();
    void everyCaptionFitsItsButton();
    void secondWindowsComeAfterTheFirstFrame();
    void aLateControlGetsWhatWasAskedBeforeItCame();
    void whatCannotWaitBuildsItsLatePartAtOnce();

private:
    template <class W = QWidget> W* widget(const char* name) {
        return mavu::test::control<W>(&m_host->mainWindow(), QString::fromLatin1(name));
    }
    std::unique_ptr<ProgramHost> m_host;
    int m_ends = 0;
};

void MainWindowTest::initTestCase() {
    mavu::test::prepareWindowTests();
}

void MainWindowTest::init() {
    m_host = std::make_unique<ProgramHost>();
    m_ends = 0;
    m_host->loop().setEndAction([this] { ++m_ends; });
    m_host->start();
    QVERIFY(mavu::test::waitForStartUp(*m_host));
}

void MainWindowTest::cleanup() {
    m_host.reset();
}

void MainWindowTest::frameAndCaption() {
    auto& w = m_host->mainWindow();
    QCOMPARE(w.windowTitle(), QString::fromUtf8(mavu::kMainCaption.data()));
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("     Lorvek     -     Reihenfolge")));
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("Schreiber                 Mavu   Version 2")));
    // A frame around a client area of the designed size, at its smallest; only a
    // maximised window is larger (maximise_test).
    QCOMPARE(w.size(), w.minimumSize());
    QCOMPARE(w.clientArea()->size(), QSize(mavu::kClientWidth, mavu::kClientHeight));
    // As large as the program reckons before it builds the window, to fit the screen.
    QCOMPARE(w.size(), mavu::ui::MainWindow::sizeFor(w.clientArea()->size()));
    QVERIFY(!m_host->program().firstPaintPending());
    // The book list and the notes window exist from the start, hidden.
    QCOMPARE(m_host->bookList()->objectName(), QStringLiteral("TForm2"));
    QCOMPARE(m_host->notes()->objectName(), QStringLiteral("TForm3"));
    QVERIFY(!m_host->bookList()->isVisible());
    QVERIFY(!m_host->notes()->isVisible());
}

void MainWindowTest::geometry_data() {
    static const mavu::test::Placement rows[] = {
        {"PageControl1", "ClientArea", {0, 0, 868, 571}},
        {"Panel22", "ClientArea", {0, 572, 872, 121}},
        {"GroupBox3", "ClientArea", {4, 580, 305, 89}},
        {"GroupBox4", "ClientArea", {312, 580, 161, 89}},
        {"GroupBox1", "ClientArea", {476, 580, 173, 89}},
        {"Button_StartBuchnamen", "ClientArea", {657, 598, 108, 32}},
        {"Button_StartSchreibernamen", "ClientArea", {658, 633, 107, 32}},
        {"Panel_Uhr", "ClientArea", {773, 585, 82, 36}},
        {"BitBtn_Sound", "ClientArea", {776, 632, 81, 22}},
        {"Panel18", "ClientArea", {0, 578, 865, 93}},
        {"Panel21", "ClientArea", {0, 578, 865, 93}},
        {"Label_Autor", "Panel18", {556, 71, 88, 15}},
        {"Panel24", "ClientArea", {8, 24, 425, 33}},
        {"RadioButton_SofortCheck", "GroupBox3", {12, 17, 137, 17}},
        {"RadioButton_EndeCheck", "GroupBox3", {12, 38, 133, 17}},
        {"CheckBox_bewerten", "GroupBox3", {13, 62, 127, 17}},
        {"Panel_Check", "GroupBox3", {161, 17, 85, 58}},
        {"Panel_Fehler_Cnt", "GroupBox3", {254, 16, 43, 25}},
        {"Panel_Abzahl_Cnt", "GroupBox3", {254, 48, 43, 25}},
        {"Button_Helfen", "GroupBox4", {10, 16, 87, 37}},
        {"Panel_Hilfe_Cnt", "GroupBox4", {107, 21, 43, 25}},
        {"Panel_BonusPunkte", "GroupBox4", {107, 52, 43, 19}},
        {"Label109", "GroupBox4", {104, 70, 48, 14}},
        {"CheckBox_Hint_Allow", "GroupBox4", {12, 60, 89, 17}},
        {"RadioButton_Mi1", "GroupBox1", {16, 20, 145, 17}},
        {"RadioButton_Mi2", "GroupBox1", {16, 39, 153, 17}},
        {"CheckBox_stoppen", "GroupBox1", {17, 61, 97, 17}},
        {"BitBtn_Sound2", "Panel21", {776, 35, 81, 22}},
        {"Label_Minuten", "Panel_Uhr", {9, 6, 29, 19}},
        {"Label_Sekunden", "Panel_Uhr", {43, 6, 29, 19}},
        {"Panel23", "TabSheet8", {4, 8, 853, 525}},
    };
    mavu::test::placementRows(rows);
}

void MainWindowTest::geometry() {
    mavu::test::checkPlacement(&m_host->mainWindow());
}

void MainWindowTest::tabs() {
    auto* tabs = widget<QTabWidget>("PageControl1");
    const QStringList captions = {
        QStringLiteral("             Hebräische Schriften        "),
        QStringLiteral("     Griechische Schriften    "),
        QStringLiteral("         Informationen            "),
        QStringLiteral("                 Übungen               "),
    };
    const QStringList pages = {"TabSheet1", "TabSheet2", "TabSheet4", "TabSheet8"};
    QCOMPARE(tabs->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->tabText(i), captions[i]);
        QCOMPARE(tabs->widget(i)->objectName(), pages[i]);
    }
    QCOMPARE(tabs->currentIndex(), 1);
    // All four tabs show side by side in the tab row.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(
            tabs->tabBar()->geometry().x() + tabs->tabBar()->tabRect(i).right() < tabs->width(),
            qPrintable(
                QStringLiteral("tab %1 ends at %2")
                    .arg(i)
                    .arg(tabs->tabBar()->geometry().x() + tabs->tabBar()->tabRect(i).right())));
}

void MainWindowTest::statusBarAndCredits() {
    QCOMPARE(widget<QLabel>("StatusBar1.0")->text(), QStringLiteral(" Version 2.64"));
    QCOMPARE(widget<QLabel>("StatusBar1.0")->width(), 90);
    QCOMPARE(widget<QLabel>("StatusBar1.1")->width(), 140);
    QVERIFY(!widget<QLabel>("StatusBar1.1")->text().trimmed().isEmpty());
    QVERIFY(!widget<QLabel>("StatusBar1.2")->text().trimmed().isEmpty());
    QVERIFY(!widget<QLabel>("Label_Autor")->text().isEmpty());
    auto* bar = widget("StatusBar1");
    QCOMPARE(bar->geometry().bottom(), m_host->mainWindow().clientArea()->height() - 1);
    QCOMPARE(bar->height(), 19);
}

void MainWindowTest::controlsAtStartUp() {
    QVERIFY(widget<QAbstractButton>("RadioButton_Mi2")->isChecked());
    QVERIFY(!widget<QAbstractButton>("RadioButton_Mi1")->isChecked());
    QVERIFY(widget<QAbstractButton>("RadioButton_SofortCheck")->isChecked());
    QVERIFY(widget<QAbstractButton>("CheckBox_bewerten")->isChecked());
    QVERIFY(widget<QAbstractButton>("CheckBox_Hint_Allow")->isChecked());
    QVERIFY(!widget<QAbstractButton>("CheckBox_stoppen")->isChecked());
    QVERIFY(!widget("Panel_Uhr")->isVisible());
    QVERIFY(!widget("Panel18")->isVisible());
    QVERIFY(!widget("Panel21")->isVisible());
    QVERIFY(!widget("Panel24")->isVisible());
    QCOMPARE(widget<mavu::ui::Panel>("Panel_BonusPunkte")->caption(), QStringLiteral("50"));
    QCOMPARE(widget<QAbstractButton>("Button_Helfen")->text(), QStringLiteral("Hilfe /\nLernen"));
    QCOMPARE(widget<QAbstractButton>("Button_StartBuchnamen")->text(),
             QStringLiteral("Start Bücher"));
    QCOMPARE(widget<QGroupBox>("GroupBox1")->title(), QStringLiteral("Mischen"));
    QCOMPARE(widget("Panel_BonusPunkte")->toolTip(), QStringLiteral("Deine Bonuspunkte"));
}

void MainWindowTest::bottomStripShowsAboveTheStatusBar() {
    const int statusTop = widget("StatusBar1")->y();
    for (const char* name : {"GroupBox3", "GroupBox4", "GroupBox1", "Button_StartSchreibernamen",
                             "BitBtn_Sound", "Panel_Uhr"}) {
        const QRect r = widget(name)->geometry();
        QVERIFY2(r.bottom() < statusTop, name);
        QVERIFY2(r.right() < m_host->mainWindow().clientArea()->width(), name);
    }
}

// On a screen a few pixels too short the window gives up its spare bottom: the
// status bar moves up, and on every page every control still shows above it.
void MainWindowTest::aWindowTrimmedToFitLosesNothing() {
    m_host = std::make_unique<ProgramHost>();
    m_host->trimBottom(mavu::ui::MainWindow::kSpareAtBottom);
    m_host->start();
    QVERIFY(mavu::test::waitForStartUp(*m_host));
    QWidget* client = m_host->mainWindow().clientArea();
    QCOMPARE(client->height(), mavu::kClientHeight - mavu::ui::MainWindow::kSpareAtBottom);
    QWidget* status = widget("StatusBar1");
    QCOMPARE(status->geometry().bottom(), client->height() - 1);
    for (int page = 0; page < 4; ++page) {
        m_host->mainWindow().pages()->setCurrentIndex(page);
        for (QWidget* control : client->findChildren<QWidget*>()) {
            // The strip's own face and the footers behind the controls may go.
            const QString name = control->objectName();
            if (!control->isVisibleTo(client) || control == status ||
                status->isAncestorOf(control) || name == "Image8" || name == "Panel22" ||
                name == "Panel18" || name == "Panel21" ||
                control->mapTo(client, QPoint()).y() < 571)
                continue;
            const int bottom = control->mapTo(client, QPoint(0, control->height() - 1)).y();
            QVERIFY2(bottom < status->y(),
                     qPrintable(QStringLiteral("%1 on page %2").arg(name).arg(page)));
        }
    }
}

void MainWindowTest::backgroundTogglesByClicks() {
    auto& w = m_host->mainWindow();
    auto* background = widget("Image8");
    QCOMPARE(background->geometry(), w.clientArea()->rect());
    // It lies behind every other control of the client area.
    QCOMPARE(w.clientArea()->children().indexOf(background), 0);
    QVERIFY(background->isVisible());

    // A click on the picture itself hides it.
    auto click = [&](QWidget* target, QPoint at) {
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    };
    click(background, QPoint(background->width() - 2, 571));
    QVERIFY(!background->isVisible());
    // The one row of bare client area between the tab strip and the bottom strip.
    click(w.clientArea(), QPoint(w.clientArea()->width() - 2, 571));
    QVERIFY(background->isVisible());
    // A click on a control lying on the client area is no click on the client area.
    click(w.clientArea(), QPoint(w.clientArea()->width() - 2, 650));
    QVERIFY(background->isVisible());
    m_host->program().clickLabelClicked();
    QVERIFY(!background->isVisible());
}

void MainWindowTest::soundButtonsWithoutADevice() {
    for (const char* name : {"BitBtn_Sound", "BitBtn_Sound2"}) {
        auto* b = widget<QAbstractButton>(name);
        QCOMPARE(b->text(), QStringLiteral("Sound=off"));
        QVERIFY(!b->isEnabled());
    }
    QVERIFY(!m_host->program().sound().soundOn());
}

void MainWindowTest::theSoundDeviceIsAskedAfterTheFirstFrame() {
    m_host.reset(); // a fresh start
    ProgramHost host;
    host.start();
    // Shown, not yet painted: the device is not known, the button waits (the
    // exercise tab's one is not built yet).
    const mavu::SoundEffects& sound = host.program().sound();
    QVERIFY(!sound.deviceKnown());
    auto button = [&](const char* name) {
        return host.mainWindow().findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    QCOMPARE(button("BitBtn_Sound")->text(), QStringLiteral("Sound=on"));
    QVERIFY(!button("BitBtn_Sound")->isEnabled());
    QVERIFY(mavu::test::waitForStartUp(host));
    QVERIFY(sound.deviceKnown());
    for (const char* name : {"BitBtn_Sound", "BitBtn_Sound2"}) {
        QCOMPARE(button(name)->text(), QStringLiteral("Sound=off"));
        QVERIFY(!button(name)->isEnabled());
    }
}

void MainWindowTest::closeBoxWaitsForARunningPause() {
    constexpr int kPause = 300;
    QElapsedTimer elapsed;
    qint64 pauseEnded = -1;
    QTimer::singleShot(0, [&] {
        elapsed.start();
        m_host->program().pause().pauseFor(kPause);
        pauseEnded = elapsed.elapsed();
    });
    QTimer::singleShot(50, [&] {
        QVERIFY(m_host->mainWindow().close() == false); // the close is taken over
    });
    QTRY_VERIFY_WITH_TIMEOUT(m_ends == 1, 5000);
    QVERIFY(pauseEnded >= kPause - 5);
    QVERIFY(m_host->mainWindow().isVisible());
}

void MainWindowTest::notesOpenFromTheExerciseTab() {
    auto& w = m_host->mainWindow();
    w.pages()->setCurrentIndex(3);
    QDialog* notes = m_host->notes();
    bool shown = false;
    QString text;
    QTimer::singleShot(100, [&] {
        shown = notes->isVisible();
        text = notes->findChild<QPlainTextEdit*>(QStringLiteral("Memo2"))->toPlainText();
        QTest::mouseClick(notes->findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    });
    w.findChild<QAction*>(QStringLiteral("Hinweise1"))->trigger(); // modal: returns when closed
    QVERIFY(shown);
    QVERIFY(!notes->isVisible());
    QCOMPARE(notes->windowTitle(), QStringLiteral("                                   Hinweise"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 88);
    QCOMPARE(lines[64], QStringLiteral(" 1.Moses = Genesis"));
    QCOMPARE(w.pages()->currentIndex(), 3);
}

void MainWindowTest::theMainWindowIsUsableWhileTheNotesAreOpen() {
    auto& w = m_host->mainWindow();
    QDialog* notes = m_host->notes();
    auto* hinweise = w.findChild<QAction*>(QStringLiteral("Hinweise1"));
    // Should a second "Hinweise" wait for the window as the first does, this ends it.
    QTimer::singleShot(5000, notes, [notes] { notes->reject(); });

    bool shown = false, started = false, secondReturnedAtOnce = false;
    QTimer::singleShot(100, [&] {
        shown = notes->isVisible();
        // A click on the main window, as the user makes it: through the window, so
        // that any modality would hold it back.
        auto* start = widget("Button_StartBuchnamen");
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                          start->mapTo(&w, start->rect().center()));
        started = m_host->program().section(1).running;
        // The menu again: the open window comes to the front, nothing waits twice.
        hinweise->trigger();
        secondReturnedAtOnce = notes->isVisible();
        QTest::mouseClick(notes->findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    });
    hinweise->trigger(); // returns once the window has closed
    QVERIFY(shown);
    QVERIFY(started);
    QVERIFY(secondReturnedAtOnce);
    QVERIFY(!notes->isVisible());
    QVERIFY(!m_host->program().notesOpen());
}

namespace {

// Every push button of the three windows, with each caption it can show and the
// pixel size the layout gives its face.
struct ButtonCaptions {
    const char* window; // the main window, the book list, the notes
    const char* name;
    int pixels;
    QStringList captions;
};
const ButtonCaptions kButtons[] = {
    {"TForm1", "Button_Helfen", 13, {QStringLiteral("Hilfe /\nLernen")}},
    {"TForm1", "Button_StartBuchnamen", 16, {QStringLiteral("Start Bücher"), "Stop"}},
    {"TForm1", "Button_StartSchreibernamen", 16, {QStringLiteral("Start Schreiber"), "Stop"}},
    {"TForm1", "BitBtn_Sound", 16, {"Sound=on", "Sound=off"}},
    {"TForm1", "BitBtn_Sound2", 16, {"Sound=on", "Sound=off"}},
    {"TForm1", "Button_Uebung1", 16, {QStringLiteral("Start Übung"), "Stop"}},
    {"TForm1", "Button1", 13, {"Anleitung", "Anleitung on", "Anleitung off"}},
    {"TForm2", "return", 13, {QStringLiteral("zurück")}},
    {"TForm2", "TickerStart", 13, {"Reihenfolge ablaufen", "Stop", "Sequenz"}},
    {"TForm3", "Button1", 11, {QStringLiteral("zurück")}},
};

// A caption fits when it lies inside the button's frame, where the style draws it,
// with the margin the style keeps beside a caption.
bool fits(const QPushButton* button, const QString& caption, const QFont& font) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = caption;
    const QRect inside =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The caption as the style lays it out: centred, on as many lines as it has.
    const QSizeF text =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, 1000, 1000), Qt::AlignCenter, caption).size();
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    return text.width() + margin <= inside.width() && text.height() <= inside.height();
}

} // namespace

void MainWindowTest::everyButtonHasItsCaptions() {
    QStringList listed, found;
    for (const ButtonCaptions& b : kButtons)
        listed << QStringLiteral("%1/%2").arg(b.window, b.name);
    for (QWidget* window :
         {static_cast<QWidget*>(&m_host->mainWindow()), static_cast<QWidget*>(m_host->bookList()),
          static_cast<QWidget*>(m_host->notes())})
        for (QPushButton* b : window->findChildren<QPushButton*>())
            found << QStringLiteral("%1/%2").arg(window->objectName(), b->objectName());
    listed.sort();
    found.sort();
    QCOMPARE(found, listed);
}

void MainWindowTest::everyCaptionFitsItsButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("caption");
    for (const ButtonCaptions& b : kButtons)
        for (const QString& caption : b.captions)
            QTest::addRow("%s %s", b.name, qPrintable(QString(caption).replace('\n', ' ')))
                << QString::fromLatin1(b.window) << QString::fromLatin1(b.name) << b.pixels
                << caption;
}

void MainWindowTest::everyCaptionFitsItsButton() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(QString, caption);
    QWidget* in = window == QLatin1String("TForm1")   ? static_cast<QWidget*>(&m_host->mainWindow())
                  : window == QLatin1String("TForm2") ? static_cast<QWidget*>(m_host->bookList())
                                                      : static_cast<QWidget*>(m_host->notes());
    auto* button = mavu::test::control<QPushButton>(in, name);
    // As the program changes a caption: through the screen. (The notes window's
    // button keeps its one caption; its name is the exercise button's too.)
    if (button->text() != caption) {
        const std::optional<mavu::ControlId> id = mavu::test::tableId(name);
        QVERIFY2(id, "only the program's own controls change their captions");
        m_host->screen().setCaption(*id, caption.toStdString());
    }
    QCOMPARE(button->text(), caption);

    const QFont font = button->font();
    QVERIFY2(fits(button, caption, font),
             qPrintable(QStringLiteral("%1 px").arg(font.pixelSize())));
    // Drawn at the layout's size, or smaller only where that would not fit.
    QVERIFY(font.pixelSize() <= pixels);
    if (font.pixelSize() < pixels) {
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        QVERIFY2(!fits(button, caption, larger),
                 qPrintable(QStringLiteral("drawn at %1 px").arg(font.pixelSize())));
    }
}

void MainWindowTest::secondWindowsComeAfterTheFirstFrame() {
    m_host.reset(); // a fresh start, with no windows of another
    ProgramHost host;
    host.start();
    auto built = [] {
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += w->objectName() == QStringLiteral("TForm2") ||
                       w->objectName() == QStringLiteral("TForm3");
        return windows;
    };
    QCOMPARE(built(), 0);
    QVERIFY(QTest::qWaitForWindowExposed(&host.mainWindow()));
    QTRY_VERIFY(!host.program().firstPaintPending());
    QTRY_COMPARE(built(), 2);
    QVERIFY(!host.bookList()->isVisible());
    QVERIFY(!host.notes()->isVisible());
}

namespace {

// A late part for the screen: a window with one label, counted as it is built.
void addLateLabel(mavu::ui::WidgetScreen& screen, QWidget& main, const char* window,
                  const char* label, int& builds) {
    screen.addLatePart(QString::fromLatin1(window), [&screen, &main, window, label, &builds] {
        ++builds;
        auto* w = new QDialog(&main);
        w->setObjectName(QString::fromLatin1(window));
        auto* l = new QLabel(w);
        l->setObjectName(QString::fromLatin1(label));
        screen.addWindow(w);
    });
}

// A main window whose screen has two late parts, "TForm9" with "Label_Neun" and
// "TForm10" with "Label_Zehn", each counted as it is built.
struct TwoLateLabels {
    mavu::ui::MainWindow main;
    mavu::ui::WidgetScreen screen{main};
    int nineBuilds = 0;
    int tenBuilds = 0;

    TwoLateLabels() {
        addLateLabel(screen, main, "TForm9", "Label_Neun", nineBuilds);
        addLateLabel(screen, main, "TForm10", "Label_Zehn", tenBuilds);
    }
    QLabel* label(const char* name) { return main.findChild<QLabel*>(QString::fromLatin1(name)); }
};

} // namespace

void MainWindowTest::aLateControlGetsWhatWasAskedBeforeItCame() {
    TwoLateLabels late;
    auto& [main, screen, nineBuilds, tenBuilds] = late;
    auto label = [&](const char* name) { return late.label(name); };

    // The main window's own controls need no late part.
    screen.setCaption(mavu::ControlId{"Panel24"}, "x");
    QCOMPARE(main.findChild<mavu::ui::Panel*>(QStringLiteral("Panel24"))->caption(),
             QStringLiteral("x"));
    // Controls of late parts: the requests wait, and nothing is built for them.
    screen.setCaption(mavu::ControlId{"Label_Zehn"}, "zehn");
    screen.setCaption(mavu::ControlId{"Label_Neun"}, "neun");
    screen.setCaption(mavu::ControlId{"Label_Neun"}, "neun!");
    screen.setEnabled(mavu::ControlId{"Label_Neun"}, false);
    screen.setCaption(mavu::ControlId{"Label_Nirgends"}, "?");
    QCOMPARE(nineBuilds + tenBuilds, 0);
    QVERIFY(!label("Label_Neun"));

    // The first part built gets what was asked of its control, in the order asked;
    // the other still waits.
    QVERIFY(screen.buildNextLatePart());
    QCOMPARE(nineBuilds, 1);
    QCOMPARE(label("Label_Neun")->text(), QStringLiteral("neun!"));
    QVERIFY(!label("Label_Neun")->isEnabled());
    QVERIFY(!label("Label_Zehn"));
    // From now on a request reaches it at once.
    screen.setCaption(mavu::ControlId{"Label_Neun"}, "neun");
    QCOMPARE(label("Label_Neun")->text(), QStringLiteral("neun"));

    // A name no part brings is a fault of the layout, told once every part is built.
    QTest::ignoreMessage(QtWarningMsg, "mavu: no widget named Label_Nirgends");
    screen.buildLateParts();
    QCOMPARE(tenBuilds, 1);
    QCOMPARE(label("Label_Zehn")->text(), QStringLiteral("zehn"));
    QVERIFY(!screen.lateToBuild());
    QVERIFY(!screen.buildNextLatePart());
    QCOMPARE(nineBuilds, 1);
}

void MainWindowTest::whatCannotWaitBuildsItsLatePartAtOnce() {
    TwoLateLabels late;
    auto& [main, screen, nineBuilds, tenBuilds] = late;

    screen.setCaption(mavu::ControlId{"Label_Zehn"}, "zehn");
    // An announcement is made now or never: the parts are built up to the one that
    // brings the control, and what waited for it is done first.
    screen.announce(mavu::ControlId{"Label_Zehn"});
    QCOMPARE(nineBuilds, 1);
    QCOMPARE(tenBuilds, 1);
    QCOMPARE(late.label("Label_Zehn")->text(), QStringLiteral("zehn"));
    screen.buildLatePart(QStringLiteral("TForm9"));
    QCOMPARE(nineBuilds, 1);
}

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
