// The keyboard focus as the eye meets it, on each kind of control and each ground
// it lies on: the window is drawn with the control unfocused and focused, and the
// pixels that changed by at least 3 : 1 in contrast must run all round the control
// in a band at least 2 device-independent pixels wide. Run at pixel ratios 1 and 1.5.
#include "app/view/programhost.h"
#include "board/view/cardwidget.h"
#include "reference/view/referencewindows.h"
#include "tests/ui/programtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

using mavu::ui::CardWidget;

namespace {

double luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the focus must go round, in the window's coordinates: the current tab of a
// tab row, the box or circle of a check box or radio button, the whole of any other.
QRect focusedCore(QWidget* control) {
    QRect core = control->rect();
    if (auto* tabs = qobject_cast<QTabBar*>(control)) {
        core = tabs->tabRect(tabs->currentIndex());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control);
               button &&
               (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))) {
        QStyleOptionButton option;
        option.initFrom(button);
        core = button->style()->subElementRect(qobject_cast<QCheckBox*>(control)
                                                   ? QStyle::SE_CheckBoxIndicator
                                                   : QStyle::SE_RadioButtonIndicator,
                                               &option, button);
    }
    core &= control->rect();
    return QRect(control->mapTo(control->window(), core.topLeft()), core.size());
}

// Where a control lies in its window: a tab row's current tab, the whole of any other.
QRect placeOf(QWidget* control) {
    QRect r = control->rect();
    if (auto* tabs = qobject_cast<QTabBar*>(control))
        r = tabs->tabRect(tabs->currentIndex());
    return QRect(control->mapTo(control->window(), r.topLeft()), r.size());
}

// Where the focused picture differs from the unfocused one by at least 3 : 1.
struct Change {
    QImage before, after;
    bool at(int x, int y) const {
        return contrast(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3.0;
    }
};

// Checks that the strong changes around the control at `place` go round its `core`
// (device pixels) and form a band of at least `band` device pixels across each of
// the four sides, within a ring's depth of its outer edge, over nearly all their
// length.
QString checkRing(const Change& c, QRect place, QRect core, int band) {
    core &= c.after.rect();
    const QRect area =
        (place | core).adjusted(-6 * band, -6 * band, 6 * band, 6 * band) & c.after.rect();
    QRect ring;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (c.at(x, y))
                ring |= QRect(x, y, 1, 1);
    if (ring.isEmpty())
        return QStringLiteral("nothing changed around the control");
    // The window's edge may cut a ring; a side that lies there is not looked for.
    const QRect within = c.after.rect().adjusted(band, band, -band, -band);
    const int depth = 4 * band;
    // The strong pixels across a side, at the i-th place along it, from its outer
    // edge inwards (step: one pixel inwards; along: one place on).
    auto across = [&](QPoint edge, QPoint step, QPoint along, int i) {
        int n = 0;
        for (int d = 0; d < depth; ++d) {
            const QPoint p = edge + along * i + step * d;
            n += c.after.rect().contains(p) && c.at(p.x(), p.y());
        }
        return n;
    };
    struct Side {
        const char* name;
        bool atEdge;
        int length;
        QPoint edge, step, along;
    };
    const Side sides[] = {
        {"top", ring.top() < within.top(), ring.width(), ring.topLeft(), {0, 1}, {1, 0}},
        {"bottom",
         ring.bottom() > within.bottom(),
         ring.width(),
         ring.bottomLeft(),
         {0, -1},
         {1, 0}},
        {"left", ring.left() < within.left(), ring.height(), ring.topLeft(), {1, 0}, {0, 1}},
        {"right", ring.right() > within.right(), ring.height(), ring.topRight(), {-1, 0}, {0, 1}},
    };
    if (!ring.contains(core))
        return QStringLiteral("the change does not go round the control");
    for (const Side& side : sides) {
        if (side.atEdge)
            continue;
        // The corners are left aside: a ring may round them.
        int thin = 0;
        for (int i = 2 * band; i < side.length - 2 * band; ++i)
            thin += across(side.edge, side.step, side.along, i) < band;
        if (thin > (side.length - 4 * band) / 20)
            return QStringLiteral("%1 side: %2 of %3 places narrower than %4 pixels")
                .arg(QLatin1String(side.name))
                .arg(thin)
                .arg(side.length - 4 * band)
                .arg(band);
    }
    return {};
}

} // namespace

class FocusFrameTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void init();
    void seenOnEveryGround_data();
    void seenOnEveryGround();
    void seenInTheBookList_data();
    void seenInTheBookList();

private:
    // The window drawn with the control unfocused and focused, and the ring checked.
    QString ringAround(QWidget* control);
};

void FocusFrameTest::init() {
    ProgramTest::init();
    m_host->mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_host->mainWindow()));
}

QString FocusFrameTest::ringAround(QWidget* control) {
    QWidget* window = control->window();
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    QCoreApplication::processEvents();
    Change c;
    c.before = window->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != control)
        return QStringLiteral("the control took no focus");
    c.after = window->grab().toImage();
    const qreal ratio = c.after.devicePixelRatio();
    // The device pixels wholly inside a rectangle: at a fractional ratio its edges
    // may cut pixels in two.
    auto inPixels = [ratio](QRect r) {
        return QRect(QPoint(int(std::ceil(r.left() * ratio)), int(std::ceil(r.top() * ratio))),
                     QPoint(int(std::floor((r.right() + 1) * ratio)) - 1,
                            int(std::floor((r.bottom() + 1) * ratio)) - 1));
    };
    return checkRing(c, inPixels(placeOf(control)), inPixels(focusedCore(control)),
                     int(std::floor(2 * ratio)));
}

void FocusFrameTest::seenOnEveryGround_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("game"); // 0 none, 1 dealt, 2 one card laid on its place
    QTest::newRow("tab of the main strip") << 1 << "PageControl1" << 0;
    QTest::newRow("push button on the bottom strip") << 1 << "Button_Helfen" << 0;
    QTest::newRow("start button") << 1 << "Button_StartBuchnamen" << 0;
    QTest::newRow("check box") << 1 << "CheckBox_Hint_Allow" << 0;
    QTest::newRow("radio button") << 1 << "RadioButton_SofortCheck" << 0;
    QTest::newRow("card in the deal area") << 1 << "Image_40" << 1;
    QTest::newRow("card on the places' picture") << 1 << "Image_40" << 2;
    QTest::newRow("tab of the reading pages") << 2 << "PageControl2" << 0;
    QTest::newRow("reading text") << 2 << "Memo_Bibel" << 0;
    QTest::newRow("check box on the landscape") << 3 << "CheckBox1" << 0;
    QTest::newRow("choice on the landscape") << 3 << "ComboBox_Zeitlimit" << 0;
    QTest::newRow("radio button of the exercise strip") << 3 << "RadioButton2" << 0;
    QTest::newRow("button of the exercise strip") << 3 << "Button_Uebung1" << 0;
}

void FocusFrameTest::seenOnEveryGround() {
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(int, game);
    auto& main = m_host->mainWindow();
    main.pages()->setCurrentIndex(page);
    if (game > 0)
        widget<QAbstractButton>(QStringLiteral("Button_StartBuchnamen"))->click();
    QWidget* target = widget(control);
    if (auto* tabs = qobject_cast<QTabWidget*>(target))
        target = tabs->tabBar();
    if (game == 2) {
        // Laid from the keyboard onto the first place, where the galaxy shows around it.
        auto* card = static_cast<CardWidget*>(target);
        card->setFocus(Qt::TabFocusReason);
        QTimer::singleShot(0, this, [&] { QTest::keyClick(main.windowHandle(), Qt::Key_Space); });
        QTest::keyClick(main.windowHandle(), Qt::Key_Space);
        QCOMPARE(m_host->program().board().card(40).place, 40);
        QTRY_VERIFY(main.findChild<QWidget*>(QStringLiteral("Image_40"))->isVisible());
    }
    const QString fault = ringAround(target);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void FocusFrameTest::seenInTheBookList_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("list") << "ListBox1";
    QTest::newRow("button") << "TickerStart";
}

void FocusFrameTest::seenInTheBookList() {
    QFETCH(QString, control);
    mavu::ui::BookListWindow* list = m_host->bookList();
    QString fault = QStringLiteral("the book list did not open");
    QObject guard;
    QTimer::singleShot(0, &guard, [&] {
        // Active to the application, with the focus inside: the platform may call
        // the window active a turn of the event loop before.
        if (QTest::qWaitFor([&] { return list->isActiveWindow(); }))
            fault = ringAround(mavu::test::control(list, control));
        list->done(QDialog::Accepted);
    });
    widget<QAbstractButton>(QStringLiteral("Button_Helfen"))->click();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(FocusFrameTest)
#include "focusframe_test.moc"
