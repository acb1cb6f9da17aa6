// Where the main window opens and how far the interface shrinks on a screen
// smaller than the window.
#include "app/view/screenfit.h"

#include <QTest>

using namespace mavu::ui;

// Checks pure size arithmetic, so no window is built. Qt Test feeds the rows of each _data() slot,
// one by one, to the slot of the same name without that suffix.
class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void ratio_data();
    void ratio();
    void fit_data();
    void fit();
};

void ScreenFitTest::placement_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("centred") << QSize(870, 748) << QRect(0, 0, 1280, 1024) << QPoint(205, 138);
    // Centring happens inside the available area, whose own offset is then added: 30 + (994 - 748)
    // / 2 = 153.
    QTest::newRow("centred beside a panel")
        << QSize(870, 748) << QRect(0, 30, 1280, 994) << QPoint(205, 153);
    // Only the height overflows: x is still centred, (1024 - 870) / 2 = 77, while y is held at the
    // area's top edge instead of going negative.
    QTest::newRow("too tall: caption at the top")
        << QSize(870, 748) << QRect(0, 0, 1024, 600) << QPoint(77, 0);
    QTest::newRow("1.5 x on 1280 x 1024: caption on screen")
        << QSize(1305, 1110) << QRect(0, 0, 853, 682) << QPoint(0, 0);
    QTest::newRow("too large below a top panel")
        << QSize(1305, 1110) << QRect(0, 28, 853, 654) << QPoint(0, 28);
    QTest::newRow("second screen")
        << QSize(900, 900) << QRect(1280, 0, 800, 600) << QPoint(1280, 0);
}

void ScreenFitTest::placement() {
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(placeOnScreen(frame, available), topLeft);
}

void ScreenFitTest::ratio_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("expected");
    // The window 868 x 723 with its menu bar and status bar.
    QTest::newRow("fits") << QSize(1280, 1024) << 1.0 << 1.0;
    QTest::newRow("fits exactly") << QSize(868 + 12, 723 + 38) << 1.0 << 1.0;
    QTest::newRow("one pixel short") << QSize(868 + 12, 723 + 37) << 1.0 << 0.95;
    // The expected ratios are multiples of 0.05, rounded down so that the window fits: (600 - 38)
    // / 723 is about 0.777, hence 0.75.
    QTest::newRow("1024 x 600") << QSize(1024, 600) << 1.0 << 0.75;
    QTest::newRow("1366 x 768 less a panel") << QSize(1366, 740) << 1.0 << 0.95;
    QTest::newRow("1.5 x on 1280 x 1024") << QSize(1280, 1024) << 1.5 << 1.35;
    QTest::newRow("150 % of 1920 x 1080") << QSize(1920, 1080) << 1.5 << 1.4;
    QTest::newRow("narrow") << QSize(700, 1024) << 1.0 << 0.75;
    QTest::newRow("never below one step") << QSize(40, 40) << 1.0 << 0.05;
}

void ScreenFitTest::ratio() {
    QFETCH(QSize, available);
    QFETCH(double, current);
    QFETCH(double, expected);
    const double got = fittingRatio(QSize(868, 723), kAssumedFrame, available, current);
    QVERIFY2(qAbs(got - expected) < 1e-9, qPrintable(QString::number(got)));
    // What it gives does fit.
    if (got < current) {
        // The smallest step wins over fitting: at 0.05 the window still needs 868 * 0.05 + 12 =
        // 55.4 pixels of the 40 there, so sides under 100 are exempt.
        QVERIFY(868 * got + 12 <= available.width() || available.width() < 100);
        QVERIFY(723 * got + 38 <= available.height() || available.height() < 100);
    }
}

void ScreenFitTest::fit_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("trim");
    // The window 868 x 723 with its frame of 12 x 38, and 10 spare pixels at its bottom.
    QTest::newRow("fits") << QSize(1280, 1024) << 1.0 << 1.0 << 0.0 << 0;
    // A factor of 0 means the scale stays as it is; the missing pixel comes out of the spare ones
    // at the bottom.
    QTest::newRow("one pixel short: trimmed") << QSize(1366, 723 + 37) << 1.0 << 1.0 << 0.0 << 1;
    QTest::newRow("ten pixels short: trimmed") << QSize(1366, 723 + 28) << 1.0 << 1.0 << 0.0 << 10;
    QTest::newRow("eleven pixels short: scaled")
        << QSize(1366, 723 + 27) << 1.0 << 1.0 << 0.95 << 0;
    QTest::newRow("1366 x 768 less a panel of 40") << QSize(1366, 728) << 1.0 << 1.0 << 0.95 << 0;
    // Trimming shortens only the height, so one missing pixel of width already forces a smaller
    // scale.
    QTest::newRow("a few pixels short, too narrow: scaled")
        << QSize(868 + 11, 723 + 37) << 1.0 << 1.0 << 0.95 << 0;
    // At 1.5 a logical pixel is 1.5 on the screen: 4 logical pixels are 6 device pixels.
    QTest::newRow("1.5, four pixels short: trimmed")
        << QSize(1920, 1085 + 38 - 6) << 1.5 << 1.5 << 0.0 << 4;
    // Trimming would take 723 - (1040 - 38) / 1.5 = 55 pixels, more than the 10 spare; 1002 / 723
    // is about 1.386, hence 1.35.
    QTest::newRow("1.5 on 1920 x 1080 less a panel of 40")
        << QSize(1920, 1040) << 1.5 << 1.5 << 1.35 << 0;
    // The desktop's own scale of 2 and a factor of 0.8 asked: 1.6 on the screen.
    QTest::newRow("desktop at 2, asked 0.8") << QSize(2560, 1100) << 1.6 << 0.8 << 0.7 << 0;
}

// The factor replaces the one asked for and does not multiply the ratio: 0.7 in place of 0.8 turns
// 1.6 into 1.6 * 0.7 / 0.8 = 1.4.
void ScreenFitTest::fit() {
    QFETCH(QSize, available);
    QFETCH(double, ratio);
    QFETCH(double, asked);
    QFETCH(double, factor);
    QFETCH(int, trim);
    const WindowFit got = fitWindow(QSize(868, 723), kAssumedFrame, available, ratio, asked, 10);
    QVERIFY2(qAbs(got.scaleFactor - factor) < 1e-9, qPrintable(QString::number(got.scaleFactor)));
    QCOMPARE(got.trim, trim);
    // What it gives does fit: trimmed, or at the new scale.
    const double scale = got.scaleFactor > 0 ? ratio * got.scaleFactor / asked : ratio;
    QVERIFY(868 * scale + 12 <= available.width() + 1e-6);
    // The trim counts logical pixels, so it comes off before scaling, while the frame's 38 are not
    // scaled: (723 - 4) * 1.5 + 38 = 1116.5 of 1117.
    QVERIFY((723 - got.trim) * scale + 38 <= available.height() + 1e-6);
}

QTEST_MAIN(ScreenFitTest)
#include "screenfit_test.moc"
