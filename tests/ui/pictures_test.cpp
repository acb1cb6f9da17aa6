// The pictures on the screen's own pixel ratio, offscreen: run once each at the
// ratios 1, 1.5 and 2 (QT_SCALE_FACTOR, see tests/CMakeLists.txt). Every picture
// control draws from a file with at least as many pixels as it covers on the
// screen, and at ratio 1 a stretched one from a file of exactly its size, which is
// decoded as it is. And the window's background shows nowhere beside the tab pages
// where it does not show at ratio 1 as well.
#include "app/view/programhost.h"
#include "board/model/boardcontrols.h"
#include "platform/view/widgets.h"
#include "tests/ui/programtest.h"

#include <QImage>
#include <QImageReader>
#include <QPalette>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

using mavu::ui::Picture;
using mavu::ui::ProgramHost;

class PicturesTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void everyPictureIsSharp_data();
    void everyPictureIsSharp();
    void noBackgroundBesideThePages_data();
    void noBackgroundBesideThePages();
    void theVerdictShowsBySignAsWellAsColour();
};

void PicturesTest::everyPictureIsSharp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("stretched");
    QTest::addColumn<double>("detail"); // of the pixels it covers, that it is kept at
    struct Row {
        const char* name;
        int page;
        bool stretched;
        double detail;
    };
    const Row rows[] = {
        {"Image8", 1, true, 0.5},    {"Image_94", 0, false, 1.0},  {"Image_BG91", 0, true, 1.0},
        {"Image_95", 1, false, 1.0}, {"Image_BG92", 1, true, 1.0}, {"Image7", 1, false, 1.0},
        {"Image1", 3, true, 1.0},    {"Image2", 3, true, 1.0},     {"Image3", 3, true, 1.0},
        {"Image4", 3, true, 1.0},    {"Image5", 3, false, 1.0},    {"Image6", 3, false, 1.0},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.page << r.stretched << r.detail;
}

void PicturesTest::everyPictureIsSharp() {
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(bool, stretched);
    QFETCH(double, detail);
    m_host->mainWindow().pages()->setCurrentIndex(page);
    auto* picture = widget<Picture>(name);
    // Shown, with what lies around it, whatever the day or the game.
    for (QWidget* w = picture; w != &m_host->mainWindow(); w = w->parentWidget())
        w->show();
    picture->grab(); // paints it, and so decodes it

    const qreal ratio = picture->devicePixelRatioF();
    QVERIFY(!picture->source().isEmpty());
    const QSize file = QImageReader(QStringLiteral(":/pictures/") + picture->source()).size();
    const QSize covered(int(std::ceil(picture->width() * ratio * detail - 1e-9)),
                        int(std::ceil(picture->height() * ratio * detail - 1e-9)));
    QVERIFY2(file.width() >= covered.width() && file.height() >= covered.height(),
             qPrintable(QStringLiteral("%1 (%2 x %3) for %4 x %5 pixels")
                            .arg(picture->source())
                            .arg(file.width())
                            .arg(file.height())
                            .arg(covered.width())
                            .arg(covered.height())));
    if (ratio == 1.0 && stretched)
        QCOMPARE(file, covered);
}

void PicturesTest::noBackgroundBesideThePages_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Hebrew board") << 0;
    QTest::newRow("Greek board") << 1;
    QTest::newRow("information") << 2;
    QTest::newRow("exercises") << 3;
}

// The background is replaced by a colour found nowhere else, and the client area
// drawn at the screen's ratio and at ratio 1: every screen pixel of that colour
// must lie over a control pixel that is of that colour at ratio 1 too.
void PicturesTest::noBackgroundBesideThePages() {
    QFETCH(int, page);
    auto& w = m_host->mainWindow();
    w.pages()->setCurrentIndex(page);
    QWidget* client = w.clientArea();
    const QColor marker(13, 251, 7);
    auto* backdrop = new QWidget(client);
    QPalette palette = backdrop->palette();
    palette.setColor(QPalette::Window, marker);
    backdrop->setPalette(palette);
    backdrop->setAutoFillBackground(true);
    backdrop->setGeometry(client->rect());
    backdrop->show();
    backdrop->lower();
    widget(QStringLiteral("Image8"))->hide();
    QCoreApplication::processEvents();

    const QImage screen = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = screen.devicePixelRatio();
    QImage plain(client->size(), QImage::Format_RGB32);
    client->render(&plain);
    auto isMarker = [&](const QImage& image, int x, int y) {
        return (image.pixel(x, y) & 0xFFFFFF) == (marker.rgb() & 0xFFFFFF);
    };

    int seams = 0;
    QPoint first;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            if (!isMarker(screen, x, y))
                continue;
            // The control pixels this screen pixel overlaps.
            const int left = int(x / ratio),
                      right = std::min(int((x + 1) / ratio - 1e-9), plain.width() - 1);
            const int top = int(y / ratio),
                      bottom = std::min(int((y + 1) / ratio - 1e-9), plain.height() - 1);
            bool shownPlainly = false;
            for (int py = top; py <= bottom && !shownPlainly; ++py)
                for (int px = left; px <= right && !shownPlainly; ++px)
                    shownPlainly = isMarker(plain, px, py);
            if (!shownPlainly && seams++ == 0)
                first = QPoint(x, y);
        }
    QVERIFY2(seams == 0, qPrintable(QStringLiteral("%1 pixels of background, the first at "
                                                   "(%2, %3) of %4 x %5")
                                        .arg(seams)
                                        .arg(first.x())
                                        .arg(first.y())
                                        .arg(screen.width())
                                        .arg(screen.height())));
}

// The check lamp shows its verdict by a sign too, for those who cannot tell its
// green from its red: a tick, a cross, or no sign, each a shape of its own in
// dark strokes that stand out from the lamp's colour.
void PicturesTest::theVerdictShowsBySignAsWellAsColour() {
    m_host->mainWindow().pages()->setCurrentIndex(1);
    auto& screen = m_host->screen();
    auto* lamp = widget(QStringLiteral("Panel_Check"));
    // The dark pixels of the lamp's inside, as a mask.
    const auto sign = [&](mavu::Rgb colour, mavu::Mark mark) {
        screen.setColour(mavu::board::control::kCheckLamp, colour);
        screen.setMark(mavu::board::control::kCheckLamp, mark);
        const QImage image = lamp->grab().toImage();
        const int edge = int(std::ceil(4 * image.devicePixelRatio())); // the bevel
        QImage mask(image.size(), QImage::Format_Mono);
        mask.fill(0);
        for (int y = edge; y < image.height() - edge; ++y)
            for (int x = edge; x < image.width() - edge; ++x)
                if (qGray(image.pixel(x, y)) < 60)
                    mask.setPixel(x, y, 1);
        return mask;
    };
    const auto darkShare = [](const QImage& mask) {
        int dark = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                dark += mask.pixelIndex(x, y);
        return double(dark) / (mask.width() * mask.height());
    };
    const QImage none = sign({193, 198, 111}, mavu::Mark::None);
    const QImage tick = sign({116, 200, 32}, mavu::Mark::Tick);
    const QImage cross = sign({255, 0, 0}, mavu::Mark::Cross);
    QCOMPARE(darkShare(none), 0.0);
    QVERIFY2(darkShare(tick) > 0.04, qPrintable(QString::number(darkShare(tick))));
    QVERIFY2(darkShare(cross) > 0.04, qPrintable(QString::number(darkShare(cross))));
    // The same sign on either colour would tell nothing: the two differ in shape.
    int apart = 0;
    for (int y = 0; y < tick.height(); ++y)
        for (int x = 0; x < tick.width(); ++x)
            apart += tick.pixelIndex(x, y) != cross.pixelIndex(x, y);
    QVERIFY(apart > 0.04 * tick.width() * tick.height());
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
