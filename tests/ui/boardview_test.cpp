// The two boards of the real main window, offscreen: where the places, lines and
// panels lie, that every card exists once where the model looks for it, and that a
// held card follows the pointer through the window, once it has moved the drag
// distance, until it is let go.
#include "app/view/programhost.h"
#include "board/model/boardtimers.h"
#include "board/view/boardview.h"
#include "board/view/cardpainter.h"
#include "board/view/cardwidget.h"
#include "catalogue/model/catalogue.h"
#include "platform/view/widgets.h"
#include "tests/ui/windowtest.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

using mavu::CardKind;
using mavu::ui::CardWidget;
using mavu::ui::ProgramHost;

// Checks a freshly started program in its real main window. QtTest runs init() before each test
// function and each of its data rows, and cleanup() after it, so whatever a test moves, shows or
// makes movable is gone by the next one. The layout tests look controls up by object name and
// compare positions, colours and texts with fixed numbers. The pointer tests send mouse events to
// the window in its own coordinates and leave it to Qt to find the control underneath. In the drag
// tests the test itself answers a card's signals with hold() and letGo(), and collects the drop
// points in a list.
class BoardViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void placeLabels_data();
    void placeLabels();
    void aPlaceLabelTellsThePointerAndShowsItsTooltipOnlyWhenLet();
    void greekPositionsFollowTheNumbers();
    void everyCardAndLabelOnce();
    void frames_data();
    void frames();
    void linesGiveThePlaceGrid();
    void instructions_data();
    void instructions();
    void greekQuotation();
    void cardsLieAboveLabelsAndPictures();
    void pressOnAFixedCardReachesThePicture_data();
    void pressOnAFixedCardReachesThePicture();
    void dragFollowsThePointer_data();
    void dragFollowsThePointer();
    void hidingEndsTheDrag();
    void aLostReleaseEndsTheDragAtTheNextPress();
    void aLostReleaseAfterALayingClickKeepsNoLaterPress();

private:
    template <class W = QWidget> W* widget(const QString& name) {
        // The search starts at the main window, so a name on either board is found whichever tab
        // is in front.
        return mavu::test::control<W>(&m_host->mainWindow(), name);
    }
    CardWidget* card(int book, CardKind kind) {
        return widget<CardWidget>(CardWidget::nameOf(book, kind));
    }
    QWindow* window() { return m_host->mainWindow().windowHandle(); }
    // Pointer events go to the window, not to a control, so a point inside a control has to be
    // converted first. That keeps Qt's own choice of receiver part of what is tested: a card that
    // lets the pointer through shows up as such.
    QPoint inWindow(QWidget* w, QPoint at) { return w->mapTo(&m_host->mainWindow(), at); }
    // A card of the Greek deal area, shown and ready to be taken.
    CardWidget* cardInDealArea(QPoint at);
    // The same card, movable, held from every press on as the model holds it, and
    // let go at every drop, which `dropped` keeps.
    CardWidget* heldAtEveryPress(QPoint at, QList<QPoint>& dropped);

    // Empty outside init() and cleanup(), so widget(), card() and window() may be used only from
    // within a running test.
    std::unique_ptr<ProgramHost> m_host;
};

void BoardViewTest::initTestCase() {
    mavu::test::prepareWindowTests();
}

void BoardViewTest::init() {
    m_host = std::make_unique<ProgramHost>();
    // An empty end action, set before start() so that it is in place for whatever start() sets
    // going.
    m_host->loop().setEndAction([] {});
    m_host->start();
    // A failed check here makes QtTest skip the test function, so no test looks at a window that
    // is only half built.
    QVERIFY(mavu::test::waitForStartUp(*m_host));
}

void BoardViewTest::cleanup() {
    // Done here rather than at the end of each test because a failing check returns from the test
    // at once, while cleanup() still runs.
    m_host.reset();
}

void BoardViewTest::placeLabels_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    // Numbers are aqua on the Hebrew board and silver on the Greek one; the last place of each, 39
    // and 66, is white.
    const QColor aqua(0, 255, 255), silver(192, 192, 192), white(255, 255, 255);
    const struct {
        const char* row;
        int place;
        QPoint at;
        QColor colour;
    } rows[] = {
        {"1: one digit, first column", 1, {64, 20}, aqua},
        {"3: one digit, third column", 3, {328, 20}, aqua},
        {"7: third row", 7, {64, 96}, aqua},
        {"10: two digits", 10, {60, 136}, aqua},
        {"13: a pixel higher than its row", 13, {60, 175}, aqua},
        {"14: its row", 14, {188, 176}, aqua},
        {"22: a pixel higher than its row", 22, {60, 291}, aqua},
        {"25: three pixels higher than its row", 25, {60, 328}, aqua},
        {"26: its row", 26, {188, 331}, aqua},
        {"39: last Hebrew place, white", 39, {324, 487}, white},
        {"40: first Greek place", 40, {60, 20}, silver},
        {"63: Greek row 8", 63, {324, 292}, silver},
        {"64: Greek row 9 is higher", 64, {60, 328}, silver},
        {"66: last Greek place, white", 66, {324, 328}, white},
    };
    // The values are streamed in the order in which the columns were added above; the test then
    // fetches them by column name.
    for (const auto& r : rows)
        QTest::newRow(r.row) << r.place << r.at << r.colour;
}

void BoardViewTest::placeLabels() {
    QFETCH(int, place);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    // The object name has at least two digits, the text does not: place 3 is Label_03 and shows
    // "3".
    auto* label = widget<mavu::ui::PlaceLabel>(
        QStringLiteral("Label_%1").arg(place, 2, 10, QLatin1Char('0')));
    QCOMPARE(label->parentWidget()->objectName(),
             place <= 39 ? QStringLiteral("GrB1") : QStringLiteral("GrB2"));
    QCOMPARE(label->pos(), at);
    QCOMPARE(label->text(), QString::number(place));
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(label->place(), place);
    QCOMPARE(label->toolTip().toStdString(), std::string(mavu::placeHint(place)));
    QCOMPARE(label->font().pixelSize(), 19);
    QVERIFY(label->font().bold());
    // The number has no background of its own, so the board picture behind it stays visible.
    QVERIFY(!label->autoFillBackground());
    // The whole number shows.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

// The pointer on a place label reaches the learning aids, which switch its tooltip
// on; a label whose tooltip is switched off shows none.
void BoardViewTest::aPlaceLabelTellsThePointerAndShowsItsTooltipOnlyWhenLet() {
    // The Greek board has to be the page in front, as a label on a hidden page gets no pointer
    // events.
    m_host->mainWindow().pages()->setCurrentIndex(1);
    auto* hovered = widget<mavu::ui::PlaceLabel>(QStringLiteral("Label_41"));
    auto* other = widget<mavu::ui::PlaceLabel>(QStringLiteral("Label_42"));
    const mavu::LearningAids& aids = m_host->program().aids();
    QVERIFY(!hovered->toolTipOn());
    QTest::mouseMove(window(), inWindow(hovered, {4, 4}));
    // The hover goes from the label through the program to the learning aids, hence a wait. Once
    // the place has arrived, the tooltip must be switched on and the rest timer running.
    QTRY_COMPARE(aids.lastHintPlace(), 41);
    QVERIFY(hovered->toolTipOn());
    QVERIFY(m_host->loop().isEnabled(mavu::board::timer::kHintRest));
    // Leaving Label_41 has to stop the rest timer. Its tooltip stays switched on, which the last
    // step below relies on.
    QTest::mouseMove(window(), inWindow(other->parentWidget(), {200, 300}));
    QTRY_VERIFY(!m_host->loop().isEnabled(mavu::board::timer::kHintRest));

    // Sends the tooltip request that Qt would send after the pointer has rested, so the test
    // depends neither on that delay nor on where the pointer is.
    auto askForTooltip = [](QWidget* label) {
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), label->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(label, &help);
    };
    QToolTip::hideText(); // what the rest on the first label may have shown
    QTRY_VERIFY(!QToolTip::isVisible());
    QVERIFY(!other->toolTipOn());
    askForTooltip(other);
    // That nothing appears cannot be waited for as a condition, so the event loop gets a fixed 50
    // ms in which a wrongly allowed tooltip could show.
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
    // The same request on the label hovered before does show a tooltip. This also proves that the
    // silence of the other label came from its switch and not from the way of asking.
    askForTooltip(hovered);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hovered->toolTip());
    QToolTip::hideText();
}

void BoardViewTest::greekPositionsFollowTheNumbers() {
    // Left edges of the three columns. Place 40 is position 1, so Label67 reads "(1)" at 84; place
    // 66 is position 27, so Label93 reads "(27)", and 26 % 3 = 2 puts it at 348.
    const int lefts[] = {84, 212, 348};
    for (int place = 40; place <= 66; ++place) {
        const int position = place - 39;
        auto* number = widget(QStringLiteral("Label_%1").arg(place));
        auto* label = widget<QLabel>(QStringLiteral("Label%1").arg(66 + position));
        QCOMPARE(label->text(), QStringLiteral("(%1)").arg(position));
        QCOMPARE(label->parentWidget(), number->parentWidget());
        // One pixel lower than the place number: beside Label_40 at y 20 the position lies at y
        // 21.
        QCOMPARE(label->pos(), QPoint(lefts[(position - 1) % 3], number->y() + 1));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        // Beside the number, not over it.
        QVERIFY(label->x() > number->geometry().right());
    }
}

void BoardViewTest::everyCardAndLabelOnce() {
    auto* hebrew = widget("GrB1");
    auto* greek = widget("GrB2");
    for (int book = 1; book <= 66; ++book) {
        QWidget* frame = book <= 39 ? hebrew : greek;
        for (CardKind kind : {CardKind::Book, CardKind::Writer}) {
            CardWidget* c = card(book, kind);
            QCOMPARE(c->objectName(), CardWidget::nameOf(book, kind));
            QCOMPARE(c->book(), book);
            QCOMPARE(c->kind(), kind);
            QCOMPARE(c->parentWidget(), frame);
            QCOMPARE(c->size(), mavu::ui::cardSize(book, kind));
            // Among all 132 cards just one, the writer card of book kWriterCardWithHint, has a
            // tooltip; every other one must have none.
            const bool hint = kind == CardKind::Writer && book == mavu::kWriterCardWithHint;
            QCOMPARE(c->toolTip().isEmpty(), !hint);
        }
        QCOMPARE(
            widget(QStringLiteral("Label_%1").arg(book, 2, 10, QLatin1Char('0')))->parentWidget(),
            frame);
    }
    // Two cards for each book: 39 books give 78, 27 give 54, together 132. The lookups by name
    // above would not notice a surplus card, the counts do.
    QCOMPARE(hebrew->findChildren<CardWidget*>().size(), 78);
    QCOMPARE(greek->findChildren<CardWidget*>().size(), 54);
    QCOMPARE(m_host->mainWindow().findChildren<CardWidget*>().size(), 132);
    QCOMPARE(widget<CardWidget>("I_Schreiber_58")->toolTip().toStdString(),
             std::string(mavu::kWriterCardHint));
}

void BoardViewTest::frames_data() {
    // Each row gives a control, the parent it must lie in, and its rectangle in that parent's
    // coordinates. The numbers fit together: Image_94 starts at 3 and is 394 wide, so it ends at
    // 396, just before the dividing line at 397.
    const mavu::test::Placement rows[] = {
        {"Panel15", "TabSheet1", {10, 8, 837, 533}},
        {"Panel1", "TabSheet2", {10, 8, 837, 533}},
        {"GrB1", "Panel15", {7, 8, 818, 515}},
        {"GrB2", "Panel1", {7, 8, 818, 515}},
        {"Image_94", "GrB1", {3, 11, 394, 501}},
        {"Image_95", "GrB2", {3, 12, 394, 500}},
        {"Image_BG91", "GrB1", {412, 12, 402, 501}},
        {"Image_BG92", "GrB2", {410, 12, 404, 500}},
        {"Panel_Help1", "GrB1", {440, 48, 353, 137}},
        {"Panel_Help2", "GrB2", {440, 48, 353, 137}},
        {"Panel_Bewertung_heb", "GrB1", {428, 264, 365, 65}},
        {"Panel_Bewertung_gri", "GrB2", {440, 224, 361, 65}},
    };
    mavu::test::placementRows(rows);
}

void BoardViewTest::frames() {
    mavu::test::checkPlacement(&m_host->mainWindow());
}

void BoardViewTest::linesGiveThePlaceGrid() {
    // The model's place grid is read off these lines: a column starts 3 pixels
    // right of its line, a row 3 pixels below.
    QCOMPARE(widget("PaG_Sp1")->x() + 3, 135);
    // The columns are 132 pixels apart: 3 for the first, then 135 and 267. The cell corners used
    // in the keyboard hold test at the end are the same.
    QCOMPARE(widget("PaG_Sp2")->x() + 3, 267);
    // Tops of rows 2 to 13, 39 pixels apart; the first row has no line above it. PaG_Zl1 must
    // therefore lie at y 45, since 45 + 3 = 48.
    const int rowTops[] = {48, 87, 126, 165, 204, 243, 282, 321, 360, 399, 438, 477};
    for (int i = 0; i < 12; ++i) {
        QWidget* hebrew = widget(QStringLiteral("PaG_Zl%1").arg(i + 1));
        QCOMPARE(hebrew->y() + 3, rowTops[i]);
        QCOMPARE(hebrew->height(), 2);
        QCOMPARE(hebrew->x(), 3);
        // The Greek board has nine lines, Panel5 to Panel13, each with the same geometry as its
        // Hebrew counterpart. With 27 places in rows of three, the ninth line, at y 357, closes
        // the last row instead of dividing two.
        if (i < 9) {
            QWidget* greek = widget(QStringLiteral("Panel%1").arg(i + 5));
            QCOMPARE(greek->geometry(), hebrew->geometry());
        }
    }
    for (const char* name : {"PaG_Sp1", "PaG_Sp2", "PaG_Sp3", "Panel3", "Panel4", "Panel2"})
        QCOMPARE(widget(name)->width(), 2);
    QCOMPARE(widget("PaG_Sp3")->x(), 397);
    QCOMPARE(widget("Panel2")->x(), 397);
    QCOMPARE(widget("Panel3")->x(), 132);
    QCOMPARE(widget("Panel4")->x(), 264);
    // The Greek column lines stop below the ninth row.
    QCOMPARE(widget("Panel3")->geometry().bottom(), 359);
    QCOMPARE(widget("Panel4")->geometry().bottom(), 358);
    for (const char* name : {"Bevel1", "Bevel2"}) {
        // The bevel takes x 401 to 408, between the dividing line, which covers 397 and 398, and
        // the deal pictures, which start at 410 and 412.
        QCOMPARE(widget(name)->x(), 401);
        QCOMPARE(widget(name)->geometry().right(), 408);
    }
    for (const char* name :
         {"Panel14", "Panel16", "Panel17", "Panel_gr_led1", "Panel_gr_led2", "Panel_gr_led3"})
        QCOMPARE(widget(name)->size(), QSize(12, 10));
}

void BoardViewTest::instructions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    const QString lines[] = {
        QStringLiteral("Betätige die Taste: "),
        QStringLiteral("\"Start Bücher\" oder \"Start Schreiber \""),
        QStringLiteral("Bewege die Bücher oder Namen mit "),
        QStringLiteral("gedrückter Maustaste an das Ziel"),
        QStringLiteral("oder klicke auf \"Hilfe\" in der Menüleiste"),
    };
    // Positions within the help panel. Both boards show the same five lines at the same places, so
    // index i picks the position, the text and the two label names together; keep the arrays in
    // step.
    const QPoint at[] = {{102, 16}, {49, 40}, {53, 64}, {72, 80}, {44, 102}};
    const char* hebrew[] = {"Label5", "Label9", "Label10", "Label11", "Label7"};
    const char* greek[] = {"Label14", "Label13", "Label12", "Label8", "Label6"};
    for (int i = 0; i < 5; ++i) {
        QTest::newRow(hebrew[i]) << QString::fromLatin1(hebrew[i]) << QStringLiteral("Panel_Help1")
                                 << at[i] << lines[i];
        QTest::newRow(greek[i]) << QString::fromLatin1(greek[i]) << QStringLiteral("Panel_Help2")
                                << at[i] << lines[i];
    }
}

void BoardViewTest::instructions() {
    QFETCH(QString, name);
    QFETCH(QString, panel);
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    auto* label = widget<QLabel>(name);
    QCOMPARE(label->parentWidget()->objectName(), panel);
    QCOMPARE(label->pos(), at);
    QCOMPARE(label->text(), text);
    // families() gives the font families asked for, not the one found, so this holds on a machine
    // without Times New Roman too.
    QVERIFY(label->font().families().contains(QStringLiteral("Times New Roman")));
    QCOMPARE(label->font().pixelSize(), 16);
    QVERIFY(label->font().bold());
    QVERIFY(!label->autoFillBackground());
    // Every line fits in its panel.
    QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    // isHidden() asks only about the panel itself. isVisible() would fail for the panel on the tab
    // that is not in front.
    QVERIFY(!widget(panel)->isHidden());
}

void BoardViewTest::greekQuotation() {
    QString text;
    for (int n = 94; n <= 98; ++n) {
        auto* line = widget<QLabel>(QStringLiteral("Label%1").arg(n));
        // The bar marks the end of each label, so the comparison below also checks how the
        // quotation is divided among the five labels.
        text += line->text() + QLatin1Char('|');
        // Below the last row, on the place half.
        QVERIFY2(line->y() > 359 && line->geometry().bottom() <= 511, qPrintable(line->text()));
        QVERIFY2(line->x() >= 3 && line->geometry().right() <= 397, qPrintable(line->text()));
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(255, 251, 240));
    }
    QCOMPARE(text, QStringLiteral("Die            Schrift ist von Gott inspiriert|"
                                  "und nützlich zum Lehren|"
                                  "zum Zurechtweisen, zum Richtigstellen der Dinge|"
                                  "zur Erziehung in Gerechtigkeit|2.Tim 3:16|"));

    // "ganze" lies in the run of blanks after "Die", clear of both words.
    auto* first = widget<QLabel>("Label94");
    auto* ganze = widget<QLabel>("Label99");
    QCOMPARE(ganze->text(), QStringLiteral("ganze"));
    QVERIFY(ganze->font().italic());
    QCOMPARE(ganze->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    const QFontMetrics metrics(first->font());
    // Measured from where the text begins rather than from the label's edge, as the contents may
    // be inset.
    const int textLeft = first->x() + first->contentsRect().left();
    QCOMPARE(ganze->y(), first->y());
    const QString gap(12, QLatin1Char(' '));
    // The left limit is one blank after "Die", the right limit twelve blanks after it. Both are
    // measured in the font of the first line, so the check holds whichever font is really used.
    QVERIFY(ganze->x() >= textLeft + metrics.horizontalAdvance(QStringLiteral("Die ")));
    QVERIFY(ganze->x() + ganze->fontMetrics().horizontalAdvance(ganze->text()) <=
            textLeft + metrics.horizontalAdvance(QStringLiteral("Die") + gap));

    auto* click = widget<mavu::ui::ClickLabel>("Label2");
    QCOMPARE(click->text(), QStringLiteral("click"));
    QCOMPARE(click->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    const QRect deal = widget("Image_BG92")->geometry();
    QVERIFY(deal.contains(click->geometry()));
    // The word lies in the lower left quarter of the deal picture.
    QVERIFY(click->y() > deal.center().y() && click->x() < deal.center().x());
}

void BoardViewTest::cardsLieAboveLabelsAndPictures() {
    for (const auto& [frameName, book, last] :
         {std::tuple{"GrB1", 1, "Label_39"}, std::tuple{"GrB2", 40, "Label_66"}}) {
        QWidget* frame = widget(frameName);
        // Qt keeps children in stacking order, the later ones on top, so comparing indexes tells
        // what covers what: picture, then lines, then numbers, then cards.
        const QObjectList order = frame->children();
        const QString number = QStringLiteral("Label_%1").arg(book, 2, 10, QLatin1Char('0'));
        const auto at = [&](const QString& name) { return order.indexOf(widget(name)); };
        const QString picture = book == 1 ? "Image_94" : "Image_95";
        const QString line = book == 1 ? "PaG_Zl1" : "Panel5";
        QVERIFY(at(picture) < at(line));
        QVERIFY(at(line) < at(number));
        QVERIFY(at(QString::fromLatin1(last)) < at(CardWidget::nameOf(book, CardKind::Book)));

        // A card on its place covers its number.
        CardWidget* c = card(book, CardKind::Writer);
        // Both boards have their first place at this corner, so the same move covers Label_01 and
        // Label_40.
        c->move(3, 11);
        c->show();
        c->setMovable(true);
        const QPoint centre = widget(number)->geometry().center();
        // childAt() finds what the pointer would meet. The movable card hides the number from it;
        // once fixed, the card is passed over and the number is found, although the card is still
        // shown on top.
        QCOMPARE(frame->childAt(centre), c);
        c->setMovable(false);
        QCOMPARE(frame->childAt(centre), widget(number));
    }
}

CardWidget* BoardViewTest::cardInDealArea(QPoint at) {
    // The Greek board is the page shown at start-up; its deal picture follows the
    // day of the month, so it is shown here whatever the date.
    widget("Image_BG92")->show();
    CardWidget* c = card(45, CardKind::Writer);
    c->move(at);
    c->show();
    return c;
}

CardWidget* BoardViewTest::heldAtEveryPress(QPoint at, QList<QPoint>& dropped) {
    CardWidget* c = cardInDealArea(at);
    c->setMovable(true);
    // Stands in for the model's consent: an empty set of targets makes it a hold by the pointer,
    // with no place cursor.
    connect(c, &CardWidget::pressed, this, [c] { c->hold({}); });
    // The list is captured by reference, but the card lives on until cleanup(). A test must
    // therefore end its drag before it returns, or a later drop would write to a list that is
    // gone.
    connect(c, &CardWidget::dropped, this, [c, &dropped](int, CardKind, QPoint where) {
        dropped.append(where);
        c->letGo();
    });
    return c;
}

void BoardViewTest::pressOnAFixedCardReachesThePicture_data() {
    QTest::addColumn<bool>("movable");
    QTest::newRow("movable: the card") << true;
    QTest::newRow("not movable: the picture behind it") << false;
}

void BoardViewTest::pressOnAFixedCardReachesThePicture() {
    QFETCH(bool, movable);
    // The deal picture covers x 410 to 813 and y 12 to 511, so a click on the card at this
    // position always has the picture behind it.
    CardWidget* c = cardInDealArea({500, 300});
    c->setMovable(movable);
    QSignalSpy cardPressed(c, &CardWidget::pressed);
    QSignalSpy pictureClicked(widget<mavu::ui::Picture>("Image_BG92"), &mavu::ui::Picture::clicked);
    QSignalSpy frameClicked(widget<mavu::ui::BoardFrame>("GrB2"), &mavu::ui::BoardFrame::clicked);

    QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow(c, {30, 10}));
    QCOMPARE(cardPressed.size(), movable ? 1 : 0);
    if (movable)
        QCOMPARE(cardPressed.first(), QVariantList({45, QVariant::fromValue(CardKind::Writer)}));
    QCOMPARE(pictureClicked.size(), movable ? 0 : 1);
    // The picture uses the click up; it must not reach the frame as well and count twice.
    QCOMPARE(frameClicked.size(), 0);
}

void BoardViewTest::dragFollowsThePointer_data() {
    QTest::addColumn<QPoint>("grab"); // where in the card the pointer takes it
    QTest::addColumn<QPoint>("via");  // a pointer position on the way, in board pixels
    QTest::addColumn<QPoint>("drop"); // where the pointer lets go, in board pixels
    // A first move of the pointer a little less than the drag distance, which a
    // hand makes while it means a click: the card does not stir for it.
    QTest::addColumn<bool>("wobble");
    // The card follows at pointer minus grab point: via (600, 400) puts it at (580, 390), the drop
    // at (520, 320) leaves it at (500, 310).
    QTest::newRow("within the deal area")
        << QPoint(20, 10) << QPoint(600, 400) << QPoint(520, 320) << false;
    QTest::newRow("onto the place half")
        << QPoint(100, 30) << QPoint(400, 200) << QPoint(140, 75) << false;
    // The card ends at (-75, -24): positions outside the board are reported as they are, not
    // pulled back to its edge.
    QTest::newRow("above and left of the board")
        << QPoint(60, 20) << QPoint(200, 100) << QPoint(-15, -4) << false;
    QTest::newRow("beyond the right edge")
        << QPoint(5, 5) << QPoint(800, 500) << QPoint(830, 520) << false;
    QTest::newRow("above and left, after a wobble")
        << QPoint(60, 20) << QPoint(200, 100) << QPoint(-15, -4) << true;
}

void BoardViewTest::dragFollowsThePointer() {
    QFETCH(QPoint, grab);
    QFETCH(QPoint, via);
    QFETCH(QPoint, drop);
    QFETCH(bool, wobble);
    const QPoint start(500, 300);
    QList<QPoint> dropped;
    CardWidget* c = heldAtEveryPress(start, dropped);
    QWidget* frame = c->parentWidget();
    // Puts another card on top first, so the stacking check at the end can only hold if the drag
    // raises the held card.
    card(50, CardKind::Book)->raise();
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(c, grab));
    QVERIFY(c->isDragging());
    if (wobble) {
        // Qt measures the drag distance as x plus y. With a distance of 10, below is 9 and the
        // move is (4, 5): one pixel short of a drag.
        const int below = QApplication::startDragDistance() - 1;
        QTest::mouseMove(window(), inWindow(c, grab + QPoint(below / 2, below - below / 2)));
        QCOMPARE(c->pos(), start);
    }
    QTest::mouseMove(window(), frame->mapTo(&m_host->mainWindow(), via));
    // After a wobble too the card lies at pointer minus grab point; the pixels it ignored at first
    // must not remain as an offset.
    QCOMPARE(c->pos(), via - grab);
    const QPoint end = frame->mapTo(&m_host->mainWindow(), drop);
    QTest::mouseMove(window(), end);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, end);

    QCOMPARE(dropped, QList<QPoint>{drop - grab});
    QCOMPARE(c->pos(), drop - grab);
    QCOMPARE(frame->children().last(), static_cast<QObject*>(c)); // above every other card
    QVERIFY(!c->isDragging());
    // A grab left behind would send every later pointer event to this card.
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(c->size(), mavu::ui::cardSize(45, CardKind::Writer));
}

void BoardViewTest::hidingEndsTheDrag() {
    QList<QPoint> dropped;
    CardWidget* c = heldAtEveryPress({500, 300}, dropped);
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(c, {10, 10}));
    QTest::mouseMove(window(), inWindow(c->parentWidget(), {450, 250}));
    // Hidden, the card gets no release: it lets go where it is, at once.
    c->hide();
    // The pointer was at (450, 250) and held the card at (10, 10), which gives (440, 240).
    QCOMPARE(dropped, QList<QPoint>{QPoint(440, 240)});
    QVERIFY(!c->isDragging());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // The user still lets go of the button some time after the card has gone. That release must
    // not report a second drop.
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(c->parentWidget(), {450, 250}));
    QCOMPARE(dropped.size(), 1);
    // Taken up again later, it follows as before.
    c->show();
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(c, {10, 10}));
    const QPoint end = inWindow(c->parentWidget(), {600, 350});
    QTest::mouseMove(window(), end);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, end);
    // The second drag starts from where the first one ended, and its drop is (600, 350) less (10,
    // 10).
    QCOMPARE(dropped, (QList<QPoint>{QPoint(440, 240), QPoint(590, 340)}));
}

void BoardViewTest::aLostReleaseEndsTheDragAtTheNextPress() {
    QList<QPoint> dropped;
    CardWidget* c = heldAtEveryPress({500, 300}, dropped);
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(c, {10, 10}));
    QTest::mouseMove(window(), inWindow(c->parentWidget(), {450, 250}));
    // The release went to a window that took the pointer; the card, pressed again,
    // lets go where it lies rather than stay in the hand for ever.
    const QPointingDevice* mouse = QPointingDevice::primaryPointingDevice();
    // Sent straight to the card, as a second press with no release before it.
    QMouseEvent again(QEvent::MouseButtonPress, QPointF(10, 10), c->mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, {}, mouse);
    QApplication::sendEvent(c, &again);
    QCOMPARE(dropped, QList<QPoint>{QPoint(440, 240)});
    // This press only ends the old hold. Had it begun a new one as well, the card would be
    // dragging again, and the release below would add a second drop.
    QVERIFY(!c->isDragging());
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(c, {10, 10}));
    QCOMPARE(dropped.size(), 1);
}

void BoardViewTest::aLostReleaseAfterALayingClickKeepsNoLaterPress() {
    QList<QPoint> dropped;
    CardWidget* held = heldAtEveryPress({500, 300}, dropped);
    CardWidget* other = card(50, CardKind::Book);
    // Well clear of the held card at (500, 300), so the later press can meet only this one.
    other->move(500, 100);
    other->show();
    other->setMovable(true);
    QSignalSpy otherPressed(other, &CardWidget::pressed);
    // Held with the place cursor (and on it, on place 40), laid by a press on place
    // 41, whose release is lost.
    mavu::CardScreen::HoldTargets targets;
    // Corners of places 40, 41 and 42.
    targets.places = {{3, 11}, {135, 11}, {267, 11}};
    held->hold(targets);
    QVERIFY(held->isHeldByKeyboard());
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(held->parentWidget(), {190, 25}));
    // A laying press reports the corner of the place it hits, not pointer minus grab point: x 190
    // lies between 135 and 267, so it is place 41.
    QCOMPARE(dropped, QList<QPoint>{QPoint(135, 11)});
    // The next press is the user's own again.
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(other, {10, 10}));
    // Had the laid card still been waiting for its lost release, it would have kept this press for
    // itself and the count would be 0.
    QCOMPARE(otherPressed.size(), 1);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(other, {10, 10}));
}

QTEST_MAIN(BoardViewTest)
#include "boardview_test.moc"
