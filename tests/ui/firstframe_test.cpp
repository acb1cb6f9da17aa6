// The first frame and what comes after it, offscreen: the window shows its first
// frame with the page in view alone; the other pages' contents and the second
// windows are built right after it, or at once where the user or the model needs
// them earlier, with the same result as if they had been there from the start.
#include "app/model/program.h"
#include "app/model/programcontrols.h"
#include "app/view/mainwindow.h"
#include "app/view/programhost.h"
#include "platform/view/accessibility.h"
#include "platform/view/widgets.h"
#include "tests/ui/windowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using mavu::ui::ProgramHost;

namespace {

// Whether a control's tooltip is switched on, off, or has no switch.
QString toolTipSwitch(QWidget* w) {
    const auto* control = dynamic_cast<const mavu::ui::SwitchedToolTip*>(w);
    return !control               ? QString()
           : control->toolTipOn() ? QStringLiteral("on")
                                  : QStringLiteral("off");
}

const char* const kOtherPages[] = {"TabSheet1", "TabSheet4", "TabSheet8"};
// The footers' controls belong to the information and exercise pages.
const char* const kFooters[] = {"Panel18", "Panel21"};

QWidget* named(ProgramHost& host, const char* name) {
    return mavu::test::control(&host.mainWindow(), QString::fromLatin1(name));
}

// How many controls lie in a page or footer.
qsizetype contents(ProgramHost& host, const char* name) {
    return named(host, name)->findChildren<QWidget*>().size();
}

int secondWindows() {
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += w->objectName() == QStringLiteral("TForm2") ||
                   w->objectName() == QStringLiteral("TForm3");
    return windows;
}

// A control's place among its kin: its name, or for an unnamed one its class and
// its rank among the unnamed of that class.
QString pathOf(const QWidget* w, const QWidget* root) {
    QStringList path;
    for (; w && w != root; w = w->parentWidget()) {
        if (!w->objectName().isEmpty()) {
            path.prepend(w->objectName());
            continue;
        }
        int rank = 0;
        if (const QWidget* parent = w->parentWidget())
            for (const QObject* sibling : parent->children()) {
                if (sibling == w)
                    break;
                rank += sibling->objectName().isEmpty() && sibling->metaObject() == w->metaObject();
            }
        path.prepend(QStringLiteral("%1#%2").arg(w->metaObject()->className()).arg(rank));
    }
    return path.join(QLatin1Char('/'));
}

// Everything the user or a screen reader can tell of the controls under `root`, a
// line each in a fixed order; `shown` for a window on the screen, else whether each
// control is hidden itself, whatever its page.
QStringList lookOf(QWidget* root, bool shown) {
    QStringList lines;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QWidget* parent = w->parentWidget();
        const QPalette pal = w->palette();
        QString text = mavu::ui::captionOf(w);
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QString());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            text = group->title();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            text = memo->toPlainText();
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            text = QString::number(tabs->currentIndex());
        else if (w->isWindow())
            text = w->windowTitle();
        QStringList colours;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText,
                                         QPalette::ButtonText, QPalette::Base, QPalette::Text})
            colours << pal.color(role).name();
        const QRect g = w->geometry();
        lines << QStringList{
            pathOf(w, root),
            QString::fromLatin1(w->metaObject()->className()),
            QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()),
            (shown ? w->isVisible() : !w->isHidden()) ? "shown" : "hidden",
            w->isEnabled() ? "enabled" : "disabled",
            text,
            w->toolTip(),
            toolTipSwitch(w),
            mavu::ui::modelValueOf(w),
            colours.join(QLatin1Char(' ')) + (w->autoFillBackground() ? " filled" : ""),
            w->font().toString(),
            // In front of or behind its siblings.
            QString::number(parent ? parent->children().indexOf(w) : 0),
        }.join(QStringLiteral(" | "));
    }
    lines.sort();
    return lines;
}

// The ways the user and the model change the page.
enum class Way { Click, ArrowKey, CtrlTab, Model };

void choosePage(ProgramHost& host, int page, Way way) {
    QTabBar* row = host.mainWindow().pages()->tabBar();
    switch (way) {
    case Way::Click:
        QTest::mouseClick(row, Qt::LeftButton, {}, row->tabRect(page).center());
        break;
    case Way::ArrowKey: // the tab row has the focus: to the neighbouring tab
        QTest::keyClick(row, page < row->currentIndex() ? Qt::Key_Left : Qt::Key_Right);
        break;
    case Way::CtrlTab:
        QTest::keyClick(host.mainWindow().windowHandle(), Qt::Key_Tab,
                        page < row->currentIndex() ? Qt::ControlModifier | Qt::ShiftModifier
                                                   : Qt::ControlModifier);
        break;
    case Way::Model:
        host.screen().setCurrentPage(mavu::program::control::kMainTabs, page);
        break;
    }
}

// What a page shows, with its footer below the tab strip.
QStringList lookOfPage(ProgramHost& host, int page) {
    QStringList look = lookOf(host.mainWindow().pages()->widget(page), true);
    if (page == mavu::kInformationPage || page == mavu::kExercisePage)
        look << lookOf(named(host, kFooters[page - mavu::kInformationPage]), true);
    return look;
}

} // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void theFirstFrameIsCompleteWithoutTheOtherPages();
    void theOtherPagesComeRightAfterTheFirstFrame();
    void aPageChosenBeforeItIsBuiltShowsWhole_data();
    void aPageChosenBeforeItIsBuiltShowsWhole();
    void whatTheModelAsksOfALateControlReachesIt();
};

void FirstFrameTest::initTestCase() {
    mavu::test::prepareWindowTests();
}

void FirstFrameTest::theFirstFrameIsCompleteWithoutTheOtherPages() {
    ProgramHost host;
    host.start(); // shown; the first paint is still to come
    auto& main = host.mainWindow();
    QCOMPARE(main.pages()->currentIndex(), int(mavu::kGreekPage));
    QVERIFY(contents(host, "TabSheet2") > 0);
    for (const char* name : kOtherPages)
        QVERIFY2(contents(host, name) == 0, name);
    for (const char* name : kFooters)
        QVERIFY2(contents(host, name) == 0, name);
    QCOMPARE(secondWindows(), 0);

    // The first paint, and the same window once everything is built: one picture.
    const QImage first = main.grab().toImage();
    QVERIFY(!host.program().firstPaintPending());
    host.screen().buildLateParts();
    QVERIFY(contents(host, "TabSheet1") > 0);
    QCOMPARE(main.grab().toImage(), first);
}

void FirstFrameTest::theOtherPagesComeRightAfterTheFirstFrame() {
    ProgramHost host;
    bool lateAtFirstPaint = false;
    qsizetype builtAtFirstPaint = -1;
    connect(
        host.mainWindow().clientArea(), &mavu::ui::ClientArea::painted, this,
        [&] {
            lateAtFirstPaint = host.screen().lateToBuild();
            builtAtFirstPaint = 0;
            for (const char* name : kOtherPages)
                builtAtFirstPaint += contents(host, name);
        },
        Qt::SingleShotConnection);
    host.start();
    QVERIFY(QTest::qWaitForWindowExposed(&host.mainWindow()));
    QTRY_VERIFY(!host.screen().lateToBuild());
    QVERIFY(lateAtFirstPaint);
    QCOMPARE(builtAtFirstPaint, 0);
    for (const char* name : kOtherPages)
        QVERIFY2(contents(host, name) > 0, name);
    for (const char* name : kFooters)
        QVERIFY2(contents(host, name) > 0, name);
    QCOMPARE(secondWindows(), 2);
    // Built out of sight: the frame still shows the Greek board alone.
    QCOMPARE(host.mainWindow().pages()->currentIndex(), int(mavu::kGreekPage));
    for (const char* name : {"TabSheet1", "TabSheet4", "TabSheet8", "Panel18", "Panel21"})
        QVERIFY2(!named(host, name)->isVisible(), name);
}

void FirstFrameTest::aPageChosenBeforeItIsBuiltShowsWhole_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<Way>("way");
    QTest::newRow("Hebrew board, clicked") << int(mavu::kHebrewPage) << Way::Click;
    QTest::newRow("information, clicked") << int(mavu::kInformationPage) << Way::Click;
    QTest::newRow("exercises, clicked") << int(mavu::kExercisePage) << Way::Click;
    QTest::newRow("Hebrew board, arrow key") << int(mavu::kHebrewPage) << Way::ArrowKey;
    QTest::newRow("information, Ctrl+Tab") << int(mavu::kInformationPage) << Way::CtrlTab;
    QTest::newRow("Hebrew board, Ctrl+Shift+Tab") << int(mavu::kHebrewPage) << Way::CtrlTab;
    QTest::newRow("Hebrew board, by the model") << int(mavu::kHebrewPage) << Way::Model;
}

void FirstFrameTest::aPageChosenBeforeItIsBuiltShowsWhole() {
    QFETCH(int, page);
    QFETCH(Way, way);

    // The user's first input, right after the first frame: before anything that
    // comes after the frame is built.
    ProgramHost host;
    auto& main = host.mainWindow();
    bool builtBefore = true, changed = false;
    QImage early; // the page as its first paint shows it
    connect(
        main.clientArea(), &mavu::ui::ClientArea::painted, this,
        [&] {
            // Queued before the program queues its work after the frame.
            QTimer::singleShot(0, this, [&] {
                builtBefore = main.pageBuilt(page);
                choosePage(host, page, way);
                changed = main.pages()->currentIndex() == page;
                early = main.pages()->widget(page)->grab().toImage();
            });
        },
        Qt::SingleShotConnection);
    host.start();
    QTRY_VERIFY(!early.isNull());
    QVERIFY(!builtBefore);
    QVERIFY(changed);
    QVERIFY(mavu::test::waitForStartUp(host));

    // The same page in a program that had built everything.
    auto built = mavu::test::startedProgram();
    choosePage(*built, page, way);
    QCOMPARE(built->mainWindow().pages()->currentIndex(), page);
    QCOMPARE(early, built->mainWindow().pages()->widget(page)->grab().toImage());
    // And what cannot be seen in a picture: names, tooltips, what a screen reader reads.
    QCOMPARE(lookOfPage(host, page), lookOfPage(*built, page));
}

void FirstFrameTest::whatTheModelAsksOfALateControlReachesIt() {
    // The start-up and two handlers name controls on pages not built yet: once in
    // the program as it starts, once with every control there from the start.
    auto startUp = [](ProgramHost& host) {
        host.create();
        host.program().aids().setHintsAllowed(false); // every place's tooltip
        host.program().coverPictureClicked();         // the exercise's backdrop
    };
    ProgramHost late;
    startUp(late);
    QVERIFY(late.screen().lateToBuild());
    QVERIFY(!late.mainWindow().pageBuilt(mavu::kHebrewPage));
    late.screen().buildLateParts();

    ProgramHost early;
    early.screen().buildLateParts();
    startUp(early);
    QCOMPARE(lookOf(&late.mainWindow(), false), lookOf(&early.mainWindow(), false));

    // What the comparison stands on, told by name.
    QCOMPARE(named(late, "Label_Autor")->property("text").toString(),
             QString::fromUtf8(mavu::kAuthorCredit.data()));
    QVERIFY(!named(late, "Image_01")->isHidden());
    QCOMPARE(named(late, "Image_01")->pos(), named(early, "Image_01")->pos());
    QCOMPARE(toolTipSwitch(named(late, "Label_01")), QStringLiteral("off"));
    QVERIFY(named(late, "Image1")->isHidden());
    QVERIFY(!named(late, "BitBtn_Sound2")->isEnabled());
    QCOMPARE(named(late, "Label_UebungsUhr")->property("text").toString(),
             QStringLiteral("00,0 sec"));
}

QTEST_MAIN(FirstFrameTest)
#include "firstframe_test.moc"
