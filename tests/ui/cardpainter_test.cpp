// The card pictures, judged as the player sees them: by the colours of their
// pixels, not by how they were painted.
#include "board/view/cardpainter.h"

#include "catalogue/model/catalogue.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

Q_DECLARE_METATYPE(mavu::CardKind)

namespace mavu::ui {
namespace {

using PixelTest = std::function<bool(const QColor&)>;

// The hue in degrees; grey has none.
bool hueWithin(const QColor& c, qreal from, qreal to) {
    const qreal h = c.hsvHueF() * 360;
    return h >= 0 && h >= from && h <= to;
}

bool isDarkRed(const QColor& c) {
    return (hueWithin(c, 0, 15) || hueWithin(c, 345, 360)) && c.hsvSaturationF() >= 0.55 &&
           c.valueF() >= 0.3 && c.valueF() <= 0.8;
}

bool isPeach(const QColor& c) {
    return hueWithin(c, 15, 45) && c.hsvSaturationF() >= 0.15 && c.hsvSaturationF() <= 0.6 &&
           c.valueF() >= 0.85;
}

// The evidence mark: blue on the gold cards, light blue on the blue-violet ones.
// The blue-violet itself lies beyond 232°.
bool isMarkBlue(const QColor& c) {
    return hueWithin(c, 190, 232) && c.hsvSaturationF() >= 0.25 && c.valueF() >= 0.5;
}

PixelTest letterInk(int book, CardKind kind) {
    if (kind == CardKind::Writer && sectionOf(book) == Section::Greek)
        return isPeach;
    return isDarkRed;
}

QString kindName(CardKind kind) {
    return kind == CardKind::Book ? "book" : "writer";
}

// The device pixels passing the test, within rows [top, bottom).
struct Found {
    int count = 0;
    QRect box; // device pixels
};

Found find(const QImage& image, const PixelTest& test, int top = 0, int bottom = -1) {
    Found f;
    if (bottom < 0)
        bottom = image.height();
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y))) {
                ++f.count;
                f.box |= QRect(x, y, 1, 1);
            }
    return f;
}

// The mean colour of a block of device pixels.
QColor mean(const QImage& image, const QRect& block) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}

bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QImage imageOf(int book, CardKind kind, qreal dpr = 1.0) {
    return paintCard(book, kind, dpr).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class CardPainterTest : public QObject {
    Q_OBJECT

private:
    // Every one of the 132 cards, for the checks that must hold for each of them,
    // the longest names and the two taller cards included.
    static void allCards() {
        QTest::addColumn<int>("book");
        QTest::addColumn<CardKind>("kind");
        for (CardKind kind : {CardKind::Book, CardKind::Writer})
            for (int book = 1; book <= kBookCount; ++book)
                QTest::addRow("%s %d", qPrintable(kindName(kind)), book) << book << kind;
    }

private slots:
    void sizes_data() {
        QTest::addColumn<int>("book");
        QTest::addColumn<CardKind>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("book 1") << 1 << CardKind::Book << QSize(130, 36);
        QTest::newRow("writer 1") << 1 << CardKind::Writer << QSize(130, 36);
        QTest::newRow("writer 20") << 20 << CardKind::Writer << QSize(130, 36);
        QTest::newRow("writer 21") << 21 << CardKind::Writer << QSize(130, 37);
        QTest::newRow("book 21") << 21 << CardKind::Book << QSize(130, 36);
        QTest::newRow("writer 22") << 22 << CardKind::Writer << QSize(130, 36);
        QTest::newRow("writer 63") << 63 << CardKind::Writer << QSize(130, 36);
        QTest::newRow("writer 64") << 64 << CardKind::Writer << QSize(130, 41);
        QTest::newRow("book 64") << 64 << CardKind::Book << QSize(130, 36);
        QTest::newRow("writer 65") << 65 << CardKind::Writer << QSize(130, 36);
        QTest::newRow("writer 66") << 66 << CardKind::Writer << QSize(130, 36);
    }
    void sizes() {
        QFETCH(int, book);
        QFETCH(CardKind, kind);
        QFETCH(QSize, size);
        QCOMPARE(cardSize(book, kind), size);
    }

    // At any ratio the picture covers its card exactly, rounded up to whole device
    // pixels, and is painted to its last pixel row and column: the border runs
    // round all of it, so no unpainted strip shows at a fractional ratio. The
    // layout is the same at every ratio, so nothing was painted at the wrong scale.
    void ratios_data() {
        QTest::addColumn<int>("book");
        QTest::addColumn<CardKind>("kind");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QSize>("deviceSize");
        QTest::newRow("book 1 at 1") << 1 << CardKind::Book << 1.0 << QSize(130, 36);
        QTest::newRow("book 1 at 1.1") << 1 << CardKind::Book << 1.1 << QSize(143, 40);
        QTest::newRow("book 1 at 1.25") << 1 << CardKind::Book << 1.25 << QSize(163, 45);
        QTest::newRow("book 1 at a hair above 1.25")
            << 1 << CardKind::Book << std::nextafter(1.25, 2.0) << QSize(163, 45);
        QTest::newRow("book 1 at 4/3") << 1 << CardKind::Book << 4.0 / 3 << QSize(174, 48);
        QTest::newRow("book 1 at 1.5") << 1 << CardKind::Book << 1.5 << QSize(195, 54);
        QTest::newRow("book 1 at 1.75") << 1 << CardKind::Book << 1.75 << QSize(228, 63);
        QTest::newRow("book 1 at 2") << 1 << CardKind::Book << 2.0 << QSize(260, 72);
        QTest::newRow("book 52 at 1.25") << 52 << CardKind::Book << 1.25 << QSize(163, 45);
        QTest::newRow("writer 9 at 1.25") << 9 << CardKind::Writer << 1.25 << QSize(163, 45);
        QTest::newRow("writer 21 at 1.25") << 21 << CardKind::Writer << 1.25 << QSize(163, 47);
        QTest::newRow("writer 58 at 2") << 58 << CardKind::Writer << 2.0 << QSize(260, 72);
        QTest::newRow("writer 64 at 1.1") << 64 << CardKind::Writer << 1.1 << QSize(143, 46);
        QTest::newRow("writer 64 at 1.25") << 64 << CardKind::Writer << 1.25 << QSize(163, 52);
        QTest::newRow("writer 64 at 2") << 64 << CardKind::Writer << 2.0 << QSize(260, 82);
    }
    void ratios() {
        QFETCH(int, book);
        QFETCH(CardKind, kind);
        QFETCH(qreal, dpr);
        QFETCH(QSize, deviceSize);

        const QImage picture = paintCard(book, kind, dpr);
        QCOMPARE(picture.size(), deviceSize);
        QCOMPARE(picture.devicePixelRatio(), dpr);

        const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
        const int w = image.width(), h = image.height();
        const QColor corner = image.pixelColor(0, 0);
        QCOMPARE(corner.alpha(), 255);
        for (QPoint edge : {QPoint(w - 1, h - 1), QPoint(w / 2, 0), QPoint(w / 2, h - 1),
                            QPoint(0, h / 2), QPoint(w - 1, h / 2)}) {
            const QColor c = image.pixelColor(edge);
            QVERIFY2(c.alpha() == 255 && near(c, corner, 12),
                     qPrintable(QString("edge pixel (%1, %2) is %3, the corner %4")
                                    .arg(edge.x())
                                    .arg(edge.y())
                                    .arg(c.name(QColor::HexArgb), corner.name())));
        }

        const QRect atOne = find(imageOf(book, kind), letterInk(book, kind)).box;
        const QRect here = find(image, letterInk(book, kind)).box;
        QVERIFY(!here.isEmpty());
        const QRectF scaled(here.left() / dpr, here.top() / dpr, here.width() / dpr,
                            here.height() / dpr);
        QVERIFY2(std::abs(scaled.left() - atOne.left()) <= 2.5 &&
                     std::abs(scaled.right() - (atOne.right() + 1)) <= 2.5 &&
                     std::abs(scaled.top() - atOne.top()) <= 2.5 &&
                     std::abs(scaled.bottom() - (atOne.bottom() + 1)) <= 2.5,
                 qPrintable(QString("letters at (%1, %2)–(%3, %4), at ratio 1 (%5, %6)–(%7, %8)")
                                .arg(scaled.left())
                                .arg(scaled.top())
                                .arg(scaled.right())
                                .arg(scaled.bottom())
                                .arg(atOne.left())
                                .arg(atOne.top())
                                .arg(atOne.right() + 1)
                                .arg(atOne.bottom() + 1)));
    }

    // The text is there, big enough to read, centred, and whole: the longest
    // names are made smaller to fit instead of running into the edges.
    void textFitsCentred_data() { allCards(); }
    void textFitsCentred() {
        QFETCH(int, book);
        QFETCH(CardKind, kind);
        const QImage image = imageOf(book, kind);
        const int w = image.width(), h = image.height();

        const PixelTest ink = letterInk(book, kind);
        const Found letters = find(image, ink);
        QVERIFY2(letters.count >= 60, qPrintable(QString::number(letters.count)));
        QVERIFY2(letters.box.height() >= 10, qPrintable(QString::number(letters.box.height())));
        QVERIFY2(letters.box.width() >= 25, qPrintable(QString::number(letters.box.width())));

        // A writer's mark belongs to the text when it comes to centring. (Book cards
        // have none, and their teal would pass for it.)
        QRect text = letters.box;
        if (kind == CardKind::Writer)
            text |= find(image, isMarkBlue).box;
        const int leftRoom = text.left(), rightRoom = w - 1 - text.right();
        QVERIFY2(leftRoom >= 3 && rightRoom >= 3 && std::abs(leftRoom - rightRoom) <= 3,
                 qPrintable(QString("room left %1, right %2").arg(leftRoom).arg(rightRoom)));
        const int topRoom = text.top(), bottomRoom = h - 1 - text.bottom();
        QVERIFY2(topRoom >= 3 && bottomRoom >= 3,
                 qPrintable(QString("room above %1, below %2").arg(topRoom).arg(bottomRoom)));
    }

    // Book cards are sand and yellow in the Hebrew section and teal at the edges
    // in the Greek one; writer cards gold and blue-violet: the section shows in
    // the background, from the first Greek book on.
    void background_data() { allCards(); }
    void background() {
        QFETCH(int, book);
        QFETCH(CardKind, kind);
        const QImage image = imageOf(book, kind);
        const QColor top = mean(image, QRect(3, 2, 10, 3));
        const bool hebrew = book <= 39;
        if (kind == CardKind::Book && hebrew)
            QVERIFY2(hueWithin(top, 35, 60), qPrintable(top.name()));
        else if (kind == CardKind::Book)
            QVERIFY2(hueWithin(top, 175, 205), qPrintable(top.name()));
        else if (hebrew)
            QVERIFY2(hueWithin(top, 35, 55) && top.hsvSaturationF() >= 0.4, qPrintable(top.name()));
        else
            QVERIFY2(hueWithin(top, 235, 285), qPrintable(top.name()));
    }

    // Every '*' of a writer text is drawn as a raised mark in the mark's blue;
    // '?' is a plain letter.
    void evidenceMark_data() {
        QTest::addColumn<int>("book");
        QTest::addColumn<bool>("marked");
        QTest::newRow("1 Moses*") << 1 << true;
        QTest::newRow("2 Moses") << 2 << false;
        QTest::newRow("9 Samuel,* Gad") << 9 << true;
        QTest::newRow("10 Gad, Nathan") << 10 << false;
        QTest::newRow("13 Esra*") << 13 << true;
        QTest::newRow("18 Moses?") << 18 << false;
        QTest::newRow("20 Salomo, Agur") << 20 << false;
        QTest::newRow("39 Maleachi") << 39 << false;
        QTest::newRow("43 Johannes") << 43 << false;
        QTest::newRow("44 Lukas *") << 44 << true;
        QTest::newRow("58 Paulus *") << 58 << true;
        QTest::newRow("64 Johannes") << 64 << false;
    }
    void evidenceMark() {
        QFETCH(int, book);
        QFETCH(bool, marked);
        const QImage image = imageOf(book, CardKind::Writer);
        const int h = image.height();

        const Found marks = find(image, isMarkBlue);
        if (!marked) {
            QCOMPARE(marks.count, 0);
            return;
        }
        const Found upper = find(image, isMarkBlue, 0, h / 2);
        QVERIFY2(upper.count >= 6, qPrintable(QString::number(upper.count)));
        // A superscript: it ends where the upper third of the letters ends; a
        // mark on the baseline would reach down to their middle.
        const QRect letters = find(image, letterInk(book, CardKind::Writer)).box;
        QVERIFY2(marks.box.bottom() <= letters.top() + letters.height() / 3,
                 qPrintable(QString("mark down to row %1, letters from %2 to %3")
                                .arg(marks.box.bottom())
                                .arg(letters.top())
                                .arg(letters.bottom())));
    }

    // The first frame's cards are painted on another thread, with fonts of their
    // own there: each must be the very picture the window's thread paints.
    void sameOnAnotherThread_data() { allCards(); }
    void sameOnAnotherThread() {
        QFETCH(int, book);
        QFETCH(CardKind, kind);
        QImage there;
        std::thread([&] { there = paintCard(book, kind, 1.0); }).join();
        QCOMPARE(there, paintCard(book, kind, 1.0));
    }
};

} // namespace mavu::ui

QTEST_MAIN(mavu::ui::CardPainterTest)
#include "cardpainter_test.moc"
