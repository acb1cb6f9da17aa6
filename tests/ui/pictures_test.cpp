// The pictures on the screen's own pixel ratio, offscreen: run once each at the
// ratios 1, 1.5 and 2 (QT_SCALE_FACTOR, see tests/CMakeLists.txt). Every picture
// control draws from a file with at least as many pixels as it covers on the
// screen, and at ratio 1 a stretched one from a file of exactly its size, which is
// decoded as it is.
#include "app/view/programhost.h"
#include "platform/view/widgets.h"
#include "tests/ui/windowtest.h"

#include <QImageReader>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

using mavu::ui::Picture;
using mavu::ui::ProgramHost;

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyPictureIsSharp_data();
    void everyPictureIsSharp();

private:
    template <class W = QWidget> W* widget(const QString& name) {
        return mavu::test::control<W>(&m_host->mainWindow(), name);
    }

    std::unique_ptr<ProgramHost> m_host;
};

void PicturesTest::initTestCase() {
    mavu::test::prepareWindowTests();
}

void PicturesTest::init() {
    m_host = mavu::test::startedProgram();
}

void PicturesTest::cleanup() {
    m_host.reset();
}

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

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
