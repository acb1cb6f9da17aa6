// The window at the scales the program shrinks itself to on small screens, run
// once each at 0.75, 0.9 and 0.95 (QT_SCALE_FACTOR, see tests/CMakeLists.txt) and
// compared with the same views, dealt alike, drawn in a run at 1: what the screen
// shows is what the window draws at 1, only smaller. Every
// control is drawn where it belongs, nothing is black that is not black at 1, and
// nothing is missing.
#include "app/view/programhost.h"
#include "tests/ui/windowtest.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Each control differs by less than this where it is drawn right: a text drawn
// small is not quite the same text drawn large and shrunk. A control drawn unscaled,
// cut or not at all differs by 27 and far more.
constexpr double kMostDifference = 22;

// How much two pictures of the same place differ, each channel of each pixel from
// 0 to 255, averaged. Both are first made coarser, so that the few pixels by which
// a text drawn small differs from a text drawn large and shrunk count little, and
// a control that is missing or lies elsewhere counts fully.
double difference(const QImage& a, const QImage& b) {
    const QSize coarse(std::max(1, a.width() / 4), std::max(1, a.height() / 4));
    const QImage x = a.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < coarse.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < coarse.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) +
                   std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * coarse.width() * coarse.height());
}

// The blocks of 6 x 6 pixels that are all black in `shown` where `expected` is not
// dark: what the screen shows where nothing was painted. Black letters are never
// that large.
int blackBlocks(const QImage& shown, const QImage& expected) {
    constexpr int kBlock = 6;
    const QImage x = shown.convertToFormat(QImage::Format_RGB32);
    const QImage y = expected.convertToFormat(QImage::Format_RGB32);
    int blocks = 0;
    for (int top = 0; top + kBlock <= x.height(); top += kBlock) {
        for (int left = 0; left + kBlock <= x.width(); left += kBlock) {
            bool allBlack = true;
            int expectedGrey = 0;
            for (int row = top; row < top + kBlock; ++row) {
                const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
                const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
                for (int col = left; col < left + kBlock; ++col) {
                    allBlack = allBlack && (p[col] & 0xffffff) == 0;
                    expectedGrey += qGray(q[col]);
                }
            }
            if (allBlack && expectedGrey > 40 * kBlock * kBlock)
                ++blocks;
        }
    }
    return blocks;
}

// What the screen shows of a window, in the device's pixels.
QImage shown(QWidget* window) {
    return window->grab().toImage();
}

// Set in the run at scale 1 that this test starts to draw what it compares with.
constexpr char kReferenceFolder[] = "MAVU_SMALLSCALE_REFERENCE";

const char* const kViews[] = {"Hebrew board", "Greek board",   "information", "exercises",
                              "dealt board",  "exercise task", "notes",       "book list"};

} // namespace

class SmallScaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void drawsWhatOneDraws_data();
    void drawsWhatOneDraws();

private:
    // The window a view shows, brought to that view.
    QWidget* showView(const QString& view);

    std::unique_ptr<mavu::ui::ProgramHost> m_host;
    QTemporaryDir m_references;
    QString m_referenceFolder; // where the pictures at 1 are; empty in the run that draws them
};

void SmallScaleTest::initTestCase() {
    mavu::test::prepareWindowTests();
    // The pictures at 1 come from a run of this test at 1 that is told where to put
    // them; that run only draws. Without one, this run starts it itself.
    const QString folder = qEnvironmentVariable(kReferenceFolder);
    if (!folder.isEmpty()) {
        if (qGuiApp->devicePixelRatio() < 1)
            m_referenceFolder = folder;
        else
            QVERIFY(QDir().mkpath(folder));
        return;
    }
    QProcess reference;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    environment.insert(QString::fromLatin1(kReferenceFolder), m_references.path());
    reference.setProcessEnvironment(environment);
    reference.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reference.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("drawsWhatOneDraws"), QStringLiteral("-silent")});
    QVERIFY(reference.waitForFinished(120000));
    QCOMPARE(reference.exitCode(), 0);
    m_referenceFolder = m_references.path();
}

void SmallScaleTest::init() {
    m_host = std::make_unique<mavu::ui::ProgramHost>();
    m_host->fixRandomSeed(7);
    m_host->start();
    QVERIFY(mavu::test::waitForStartUp(*m_host));
}

void SmallScaleTest::cleanup() {
    m_host.reset();
}

void SmallScaleTest::drawsWhatOneDraws_data() {
    QTest::addColumn<QString>("view");
    for (const char* view : kViews)
        QTest::newRow(view) << QString::fromLatin1(view);
}

QWidget* SmallScaleTest::showView(const QString& view) {
    auto& main = m_host->mainWindow();
    const auto page = [&](int index) {
        main.pages()->setCurrentIndex(index);
        QCoreApplication::processEvents();
    };
    const auto press = [&](const char* name) {
        mavu::test::control<QAbstractButton>(&main, QString::fromLatin1(name))->click();
    };
    QWidget* window = &main;
    if (view == "Hebrew board") {
        page(0);
    } else if (view == "Greek board") {
        page(1);
    } else if (view == "information") {
        page(2);
    } else if (view == "exercises") {
        page(3);
    } else if (view == "dealt board") {
        page(1);
        press("Button_StartBuchnamen");
    } else if (view == "exercise task") {
        page(3);
        press("Button_Uebung1");
    } else if (view == "notes") {
        window = m_host->notes();
        window->show();
    } else if (view == "book list") {
        window = m_host->bookList();
        window->show();
    }
    return window;
}

void SmallScaleTest::drawsWhatOneDraws() {
    QFETCH(QString, view);
    QWidget* window = showView(view);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const QImage screen = shown(window);
    const QString file = QStringLiteral("%1.png").arg(view);

    if (m_referenceFolder.isEmpty()) {
        QVERIFY(screen.save(QDir(qEnvironmentVariable(kReferenceFolder)).filePath(file)));
        return;
    }
    const QImage atOne =
        QImage(QDir(m_referenceFolder).filePath(file))
            .scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(!atOne.isNull());
    const double scale = double(screen.width()) / window->width();

    // No black block where the window at 1 has none.
    QCOMPARE(blackBlocks(screen, atOne), 0);

    // Each control, where it lies, looks as it does at 1. A control that is not
    // drawn, drawn unscaled or cut shows as a large difference in its place.
    QStringList unlike;
    double worst = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->window() != window)
            continue;
        // The part of it that shows; a sliver is all edge and says little.
        const QRect visible = control->visibleRegion().boundingRect();
        if (visible.width() < 16 || visible.height() < 16)
            continue;
        const QRect logical = visible.translated(control->mapTo(window, QPoint()));
        const QRect there =
            QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale)
                .toAlignedRect()
                .intersected(screen.rect());
        const double d = difference(screen.copy(there), atOne.copy(there));
        worst = std::max(worst, d);
        if (d > kMostDifference)
            unlike << QStringLiteral("%1 (%2)").arg(control->objectName()).arg(d, 0, 'f', 1);
    }
    qInfo("%s at %.2f: the most a control differs is %.1f", qPrintable(view), scale, worst);
    if (!unlike.isEmpty()) {
        const QString saved = QDir::temp().filePath(QStringLiteral("smallscale %1").arg(view));
        screen.save(saved + QStringLiteral(" shown.png"));
        atOne.save(saved + QStringLiteral(" at 1.png"));
        QFAIL(qPrintable(unlike.join(QStringLiteral(", ")) + QStringLiteral("; pictures: ") +
                         saved + QStringLiteral("*.png")));
    }
}

QTEST_MAIN(SmallScaleTest)
#include "smallscale_test.moc"
